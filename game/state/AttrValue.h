#pragma once
#include "game/battle/BattleAttr.h"
#include "game/state/PrimaryAttr.h"

namespace Data {

// The attribute points the player has bought with banked return power, per primary attribute
// (0 to 100 each). They outlive runs and are added to the base values when a run starts. Saved
// member by member.
class AttrValue {
 public:
  static constexpr int MaxPoints = 100;

  int PH = 0;
  int CP = 0;
  int AGI = 0;
  int CH = 0;
  int PR = 0;
  int FC = 0;

  // Points of a primary attribute; -1 for any other attribute.
  int GetPoint(Battle::BattleAttr attr) const;
  // One point more or less for a primary attribute, untested (callers test CalculateCost first);
  // other attributes: nothing.
  void Add(Battle::BattleAttr attr);
  void Del(Battle::BattleAttr attr);
  // The price of the next point; 0 once the attribute holds 100 points, and for a non-primary.
  int CalculateCost(Battle::BattleAttr attr) const;
  // What every bought point cost, all six together; sets them all to 0.
  int ResetCost();
  AttrValue Clone() const { return *this; }

  bool operator==(const AttrValue&) const = default;
};

constexpr auto SaveFields(engine::SaveTag<AttrValue>) { return PrimaryAttr::SaveFields<AttrValue>(); }

}  // namespace Data
