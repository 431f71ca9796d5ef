#pragma once
#include "game/battle/UnitClass.h"

namespace Battle {

// A unit of the player's side: the protagonist or a partner.
class Figure : public UnitClass {
 public:
  Figure() = default;
  // A fresh figure with this one's base values, each raised to at least 1; no buffs, no output
  // values, UnitID 0.
  Figure Copy() const;
};

}  // namespace Battle
