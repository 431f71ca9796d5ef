/*
 * Counts the bought points and prices them through NumberSys. CalculateCost quotes the point after
 * the current count, and ResetCost goes through the same prices again to refund them, so both
 * depend on NextLevelSoulConsume giving a fixed price for a given point number.
 */
#include "game/state/AttrValue.h"

#include "game/data/GlobalData.h"
#include "game/state/NumberSys.h"
#include "game/state/PrimaryAttr.h"

namespace Data {

int AttrValue::GetPoint(Battle::BattleAttr attr) const {
  const int* points = PrimaryAttr::Member(*this, attr);
  return points ? *points : -1;
}

void AttrValue::Add(Battle::BattleAttr attr) {
  if (int* points = PrimaryAttr::Member(*this, attr)) ++*points;
}

void AttrValue::Del(Battle::BattleAttr attr) {
  if (int* points = PrimaryAttr::Member(*this, attr)) --*points;
}

int AttrValue::CalculateCost(Battle::BattleAttr attr) const {
  const int* points = PrimaryAttr::Member(*this, attr);
  if (points == nullptr || *points + 1 > MaxPoints) return 0;
  return Sys::NumberSys::NextLevelSoulConsume(*points + 1);
}

int AttrValue::ResetCost() {
  int refund = 0;
  for (Battle::BattleAttr attr : GlobalData::PlayerAttrs) {
    int* points = PrimaryAttr::Member(*this, attr);
    // Three points refund the prices of points 1, 2 and 3, which CalculateCost quoted at counts 0,
    // 1 and 2.
    for (int n = 1; n <= *points; ++n) refund += Sys::NumberSys::NextLevelSoulConsume(n);
    *points = 0;
  }
  return refund;
}

}  // namespace Data
