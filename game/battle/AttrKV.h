#pragma once
#include "game/battle/BattleAttr.h"

namespace Battle {

// One attribute with a value: an attribute change, or the result of one formula.
struct AttrKV {
  BattleAttr Type = BattleAttr::None;
  double Value = 0;
};

}  // namespace Battle
