#pragma once
#include <string>

#include "engine/core/OrderedMap.h"
#include "game/battle/BattleAttr.h"

namespace UI {

// The texts of attribute lines in the item popups and the inventory: one coloured line
// "<color=green>攻击力 +4</color>\r\n" and a refined bonus's value, numbers as labels show them.
class AttrText {
 public:
  // Green with a plus sign above 0, red without one otherwise.
  static std::string Line(const std::string& name, double value);
  // A refined bonus's value: block (BD) as its value × 100 with a percent sign, others plain.
  static std::string Refined(Battle::BattleAttr attr, double value);
};

}  // namespace UI
