#pragma once
#include "game/battle/UnitClass.h"

namespace Battle {

// A unit of the enemy side, made from an enemy table row.
class Enemy : public UnitClass {
 public:
  Enemy() = default;
  // A fresh enemy with this one's base values, each raised to at least 1; no buffs, no output
  // values.
  Enemy Copy() const;
};

}  // namespace Battle
