#pragma once
#include <cstdint>

#include "game/story/AbyssAction.h"

// An abyss story's buff operation on the player's team: a buff id and the group it targets
// (EnumGroup::BuffObject: everyone, the protagonist, the partners).
class AbyssBuffAction : public AbyssAction {
 public:
  std::int32_t Buff = 0;
  std::int32_t 类别 = 0;
};
