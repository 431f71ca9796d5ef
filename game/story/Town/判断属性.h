#pragma once

#include <cstdint>
#include <optional>

#include "game/battle/BattleAttr.h"
#include "game/data/EnumGroup.h"
#include "game/story/CompareAction.h"

namespace Fsm::Town {

// Compares a base attribute of the protagonist's unit, or the saved energy for 体力. Another
// character, or an attribute the unit does not have, is warned of and false.
class 判断属性 : public CompareAction {
 public:
  std::int32_t 人物 = static_cast<std::int32_t>(EnumGroup::Character::星云);
  std::int32_t 属性 = 0;
  void OnEnter() override;

 protected:
  // Whether 人物 is the protagonist; another character is warned of.
  bool Protagonist() const;
  // 属性 as an attribute of the unit; one the unit does not have is warned of, and none.
  std::optional<Battle::BattleAttr> UnitAttr() const;
};

}  // namespace Fsm::Town
