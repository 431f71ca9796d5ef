#pragma once
#include <cstdint>

#include "game/data/EnumNames.h"

namespace Battle {

// The kind of a resolved attack: a normal hit, a critical one, one that pierces defence, or one
// that heals the attacker.
#define GAME_BATTLE_ATTACK_TYPE(X) \
  X(普攻, 0)                       \
  X(暴击, 1)                       \
  X(穿透, 2)                       \
  X(吸血, 3)
GAME_NAMED_ENUM(AttackType, GAME_BATTLE_ATTACK_TYPE)
#undef GAME_BATTLE_ATTACK_TYPE

}  // namespace Battle
