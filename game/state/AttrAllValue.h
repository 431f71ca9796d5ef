#pragma once
#include "game/battle/AttrKV.h"
#include "game/battle/BattleAttr.h"
#include "game/state/PrimaryAttr.h"

namespace Data {

// The protagonist's current primary attributes in a run: the raw values that the run start sets
// and story events raise and lower, and, through Get, those values with the bonuses that the
// partners of the exploring team grant by their favour. Saved member by member.
class AttrAllValue {
 public:
  // Favour from which each bonus tier of a partner counts.
  static constexpr int Tier1Favour = 200;
  static constexpr int Tier2Favour = 500;
  static constexpr int Tier3Favour = 900;

  int PH = 0;
  int CP = 0;
  int AGI = 0;
  int CH = 0;
  int PR = 0;
  int FC = 0;

  // raw + floor(raw x the fractions of the team's partners added up); the smallest 32-bit integer
  // for a non-primary attribute.
  int Get(Battle::BattleAttr attr) const;
  // The raw value; the smallest 32-bit integer for a non-primary attribute.
  int GetOrg(Battle::BattleAttr attr) const;
  // The raw value of the pair's attribute set to, raised by or lowered by its value truncated
  // toward zero; non-primary attributes: nothing.
  void Set(const Battle::AttrKV& input);
  void Add(const Battle::AttrKV& input);
  void Del(const Battle::AttrKV& input);
  void Reset();
  // A record whose raw values are this one's values with the bonuses folded in.
  AttrAllValue Copy() const;

  bool operator==(const AttrAllValue&) const = default;

 private:
  // The partners' fraction for the attribute, summed over the exploring team in team order.
  static double PartnerFraction(Battle::BattleAttr attr);
};

constexpr auto SaveFields(engine::SaveTag<AttrAllValue>) { return PrimaryAttr::SaveFields<AttrAllValue>(); }

}  // namespace Data
