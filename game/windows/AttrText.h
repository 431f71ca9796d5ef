#pragma once
#include <string>

#include "engine/core/OrderedMap.h"
#include "game/battle/BattleAttr.h"

namespace UI {

// The texts of attribute lines in the item popups and the inventory: a number as a label shows it
// (at most 15 significant digits, no trailing zeros) and one coloured line "<color=green>攻击力 +4</color>\r\n".
class AttrText {
 public:
  static std::string Number(double value);
  // Green with a plus sign above 0, red without one otherwise.
  static std::string Line(const std::string& name, double value);
  // A refined bonus's value: block (BD) as its value × 100 with a percent sign, others plain.
  static std::string Refined(Battle::BattleAttr attr, double value);
};

}  // namespace UI
