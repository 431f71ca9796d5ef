#pragma once
#include <string>

#include "game/battle/BattleAttr.h"

namespace Data {

// One buff of the buff table, keyed by buff id: the attribute it changes and by how much, flat
// (Type 1) or in proportion, and for how many rounds.
struct BuffTable {
  std::string Name;
  Battle::BattleAttr Attr = Battle::BattleAttr::None;
  int Quality = 0;
  int Type = 0;
  double Value = 0;
  int Duration = 0;
};

}  // namespace Data
