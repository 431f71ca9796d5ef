#pragma once
#include "game/battle/AttrKV.h"
#include "game/battle/BattleAttr.h"
#include "game/battle/Figure.h"

namespace Battle {

// The protagonist's unit as the status texts show it: the current primaries (with the team's
// favour bonuses) and the values derived from them and the protagonist's equipment. Battles work
// on copies of it; partner units are built from the protagonist's attributes here too.
class Display {
 public:
  Display() = delete;

  // The protagonist's unit; every value 0 until the first RefPlayer. Its UnitID stays 0.
  static Figure Player;

  // A copy of Player: base values only, each at least 1, no buffs.
  static Figure GetPlayer();
  // Player's base value, floored.
  static double GetPlayerPoint(BattleAttr attr);
  static void SetPlayerPoint(BattleAttr attr, double value);
  static void SetPlayerPoint(const AttrKV& kv);
  // Player afresh from the current primaries and the protagonist's worn equipment.
  static void RefPlayer();
  // A fresh unit for partner `id`: each primary half the protagonist's plus the role's
  // coefficient times the protagonist's charm (charm itself the protagonist's), then the derived
  // values with the partner's own equipment. The caller sets UnitID. A role missing from the role
  // table is logged and counts with no coefficients.
  static Figure GetFriend(int id);

 private:
  // The fourteen derived values of a unit whose base values hold its primaries, stored through Set.
  static void SetDerived(Figure& unit, int figureID);
};

}  // namespace Battle
