/*
 * Reads and changes the protagonist's raw attribute values and works out the effective ones from
 * the favour of the exploring team. Get adds the partners' share on the way out, while GetOrg
 * hands over the stored number. Set, Add and Del touch only the stored number, so no bonus is ever
 * written back into it; Copy folds the bonuses in, but into a separate record.
 */
#include "game/state/AttrAllValue.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "game/battle/Calculate.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/state/GameSavePartner.h"
#include "game/state/PrimaryAttr.h"

namespace Data {
namespace {

constexpr int kNone = std::numeric_limits<int>::min();

// Truncated toward zero into the int range (a sum or product beyond it stops at the bound).
int ToInt(double value) { return Battle::Calculate::ToInt(value); }

}  // namespace

int AttrAllValue::Get(Battle::BattleAttr attr) const {
  const int* raw = PrimaryAttr::Member(*this, attr);
  if (raw == nullptr) return kNone;
  double fraction = PartnerFraction(attr);
  // Raw 50 with a fraction of 0.25 gives 50 + floor(12.5) = 62; raw -50 gives -50 + floor(-12.5) =
  // -63, as floor rounds a negative share downwards.
  return ToInt(*raw + std::floor(*raw * fraction));
}

double AttrAllValue::PartnerFraction(Battle::BattleAttr attr) {
  static constexpr int kTierFavour[] = {Tier1Favour, Tier2Favour, Tier3Favour};
  double fraction = 0;
  for (int id : GameSave::Partner::FigureTeam()) {
    int favour = GameSave::Partner::GetPartner(id);
    const RoleData::Figure* role = Sys::JsReader::RoleFigureList.Find(id);
    if (role == nullptr) continue;
    for (std::size_t tier = 0; tier < std::size(kTierFavour) && tier < role->Buff.size(); ++tier) {
      // The thresholds rise, so the first one missed ends the search: favour 600 earns tiers 1 and
      // 2 and stops at 900.
      if (favour < kTierFavour[tier]) break;
      if (const double* part = role->Buff[tier].Find(attr)) fraction += *part;
    }
  }
  return fraction;
}

int AttrAllValue::GetOrg(Battle::BattleAttr attr) const {
  const int* raw = PrimaryAttr::Member(*this, attr);
  return raw ? *raw : kNone;
}

void AttrAllValue::Set(const Battle::AttrKV& input) {
  if (int* raw = PrimaryAttr::Member(*this, input.Type)) *raw = ToInt(std::trunc(input.Value));
}

void AttrAllValue::Add(const Battle::AttrKV& input) {
  // The input loses its fraction before the sum: raw 10 plus 2.9 gives 12, and plus -2.9 gives 8.
  if (int* raw = PrimaryAttr::Member(*this, input.Type)) *raw = ToInt(*raw + std::trunc(input.Value));
}

void AttrAllValue::Del(const Battle::AttrKV& input) {
  if (int* raw = PrimaryAttr::Member(*this, input.Type)) *raw = ToInt(*raw - std::trunc(input.Value));
}

void AttrAllValue::Reset() { *this = AttrAllValue{}; }

AttrAllValue AttrAllValue::Copy() const {
  AttrAllValue copy;
  // Member is dereferenced untested, so PlayerAttrs must list primary attributes only. Calling Get
  // on the copy would apply the partners' share a second time; GetOrg reads it as intended.
  for (Battle::BattleAttr attr : GlobalData::PlayerAttrs) *PrimaryAttr::Member(copy, attr) = Get(attr);
  return copy;
}

}  // namespace Data
