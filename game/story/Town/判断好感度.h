#pragma once

#include <cstdint>

#include "game/data/EnumGroup.h"
#include "game/story/CompareAction.h"

namespace Fsm::Town {

// Compares a partner's favour (a partner not met yet is recorded with the starting favour).
class 判断好感度 : public CompareAction {
 public:
  std::int32_t 人物 = static_cast<std::int32_t>(EnumGroup::Character::漓梦);
  void OnEnter() override;
};

}  // namespace Fsm::Town
