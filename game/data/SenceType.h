#pragma once
#include <cstdint>

#include "game/data/EnumNames.h"

namespace Data {

// Kind of a town scene row of the old-format place table.
#define GAME_SENCE_TYPE(X) \
  X(NPC, 0)                \
  X(Partner, 1)
GAME_NAMED_ENUM(SenceType, GAME_SENCE_TYPE)
#undef GAME_SENCE_TYPE

}  // namespace Data
