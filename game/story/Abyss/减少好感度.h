#pragma once
#include <cstdint>

#include "game/data/EnumGroup.h"
#include "game/story/AbyssAction.h"

namespace Fsm::Abyss {

// Lowers a partner's favour (人物 101 unless given; never below 0), without a line or card.
class 减少好感度 : public AbyssAction {
 public:
  std::int32_t 人物 = static_cast<std::int32_t>(EnumGroup::Character::漓梦);
  int 减少的好感度 = 0;
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
