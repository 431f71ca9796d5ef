/*
 * Turns primary attributes and worn equipment into derived combat values, and resolves an attack
 * from the output values of two units. DeriveAll reads the six primaries through a callback and
 * passes them to the single formulas, which take equipment from EquipSum where it counts.
 * BasePointCalc writes the run-start primaries into the player's EventPoint. NeAPCalc draws for
 * the hit first and for the kind of attack second, both through WeightedPick, so adding, dropping
 * or reordering a draw shifts the random sequence that follows.
 */
#include "game/battle/Calculate.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/random/Random.h"
#include "game/battle/UnitClass.h"
#include "game/data/JsReader.h"
#include "game/state/GameSavePartner.h"
#include "game/state/GameSavePlayer.h"

namespace Battle {

using A = BattleAttr;
using Player = Data::GameSave::Player;

const engine::OrderedMap<BattleAttr, int> Calculate::BaseValue{{A::PH, 1}, {A::CP, 1}, {A::AGI, 1},
                                                               {A::CH, 1}, {A::PR, 1}, {A::FC, 1}};

namespace {

constexpr int kProtagonist = 100;

double Half(int value) { return value * 0.5; }

// A power of a primary attribute; a primary below 0 counts as 0 (it has no real power).
double Power(int base, double exponent) { return std::pow(std::max(base, 0), exponent); }

}  // namespace

int Calculate::ToInt(double value) {
  // NaN must be caught first: it fails both range tests below and would reach the cast, which is
  // undefined for NaN and for values outside the int range.
  if (std::isnan(value)) return 0;
  if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

double Calculate::EquipSum(int figureID, BattleAttr attr) {
  if (figureID == kProtagonist) return Player::Equip.获取所有已装备的属性值(attr);
  return Data::GameSave::Partner::GetFigureEquipClass(figureID)->获取所有已装备的属性值(attr);
}

AttrKV Calculate::HpCalc(int ph, int figureID) {
  // Rounding comes last, after the equipment: PH 4 gives 8 + 10 = 18, and equipment worth 0.5
  // lifts that to 19. DfCalc instead rounds the power before it adds equipment.
  double hp = Power(ph, 生命系数) + 生命参数 + EquipSum(figureID, A::HP);
  return {A::HP, std::ceil(std::max(1.0, hp))};
}

AttrKV Calculate::ApCalc(int cp, int ch, int figureID) {
  // Half of CH is rounded up here and in ThCalc but down in SsCalc: CH 5 adds 3 to AP and TH, and
  // 2 to SS.
  return {A::AP, std::max(1.0, std::ceil(Half(ch)) + cp + EquipSum(figureID, A::AP))};
}

AttrKV Calculate::PsCalc() {
  float day = static_cast<float>(Player::Day) / 15.0f;
  // Grows by one every 15 days: day 29 gives 51, day 30 gives 52.
  return {A::PS, 50 + std::floor(static_cast<double>(day))};
}

AttrKV Calculate::DfCalc(int ph, int figureID) {
  return {A::DF, std::ceil(Power(ph, 防御系数)) + 防御修正 + EquipSum(figureID, A::DF)};
}

AttrKV Calculate::SpeedCalc(int agi, int pr, int figureID) {
  return {A::SP, static_cast<double>(agi) + pr + EquipSum(figureID, A::SP)};
}

AttrKV Calculate::CvCalc(int pr) { return {A::CV, pr * 5.0}; }

AttrKV Calculate::ThCalc(int ch, int fc, int figureID) {
  return {A::TH, std::ceil(Half(ch)) + fc + EquipSum(figureID, A::TH)};
}

AttrKV Calculate::SsCalc(int agi, int ch, int figureID) {
  return {A::SS, agi + std::floor(Half(ch)) + EquipSum(figureID, A::SS)};
}

AttrKV Calculate::CcCalc(int pr, int figureID) { return {A::CC, pr + EquipSum(figureID, A::CC)}; }

AttrKV Calculate::CeCalc(int fc, int figureID) { return {A::CE, fc + EquipSum(figureID, A::CE)}; }

// The equipment sum is divided by 100 and rounded up, so 150 gives 2.
AttrKV Calculate::BdCalc(int figureID) { return {A::BD, std::ceil(EquipSum(figureID, A::BD) / 100)}; }

AttrKV Calculate::PdCalc(int figureID) { return {A::PD, EquipSum(figureID, A::PD)}; }

AttrKV Calculate::BsCalc(int figureID) { return {A::BS, EquipSum(figureID, A::BS)}; }

AttrKV Calculate::SiCalc(int figureID) { return {A::SI, EquipSum(figureID, A::SI)}; }

Calculate::Derived Calculate::DeriveAll(const std::function<int(BattleAttr)>& primary, int figureID) {
  const int ph = primary(A::PH), cp = primary(A::CP), agi = primary(A::AGI), ch = primary(A::CH),
            pr = primary(A::PR), fc = primary(A::FC);
  return {ApCalc(cp, ch, figureID),    HpCalc(ph, figureID),       DfCalc(ph, figureID), PsCalc(),
          SpeedCalc(agi, pr, figureID), ThCalc(ch, fc, figureID),  SsCalc(agi, ch, figureID),
          CcCalc(pr, figureID),         CeCalc(fc, figureID),      CvCalc(pr),
          BdCalc(figureID),             PdCalc(figureID),          BsCalc(figureID),
          SiCalc(figureID)};
}

int Calculate::BackBaseValue(BattleAttr attr) {
  if ((attr == A::CP && Player::HasTalentAndTrue(1011)) || (attr == A::PR && Player::HasTalentAndTrue(1010)) ||
      (attr == A::FC && Player::HasTalentAndTrue(1000)))
    return 10;
  const int* value = BaseValue.Find(attr);
  return value ? *value : 0;
}

void Calculate::BasePointCalc() {
  for (const auto& [attr, base] : BaseValue) {
    double value = BackBaseValue(attr);
    int bought = Player::PlayerAttr.GetPoint(attr);
    // A result of -1 means no bought points; adding it would lower the base value by one.
    if (bought != -1) value += bought;
    Player::EventPoint.Set({attr, value});
  }
}

double Calculate::GetUnitEquipAttr(int figureID, BattleAttr attr) {
  // The id is screened before EquipSum, which treats every id other than 100 as a partner's.
  if (figureID == kProtagonist || Sys::JsReader::RoleFigureList.Contains(figureID))
    return EquipSum(figureID, attr);
  return 0;
}

double Calculate::FromPercentageString(std::string_view text) {
  std::string number;
  for (char c : text)
    if (c != '%' && c != ' ') number += c;
  double value = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // The whole remaining text must be consumed, so "15x%" is rejected. std::from_chars takes no
  // leading plus sign, so "+15%" throws too.
  if (number.empty() || error != std::errc{} || end != number.data() + number.size())
    throw std::invalid_argument("[" + std::string(LOGTag) + "] 不是百分数: \"" + std::string(text) + "\"");
  return value / 100;
}

bool Calculate::RandomValue(double p) {
  if (p >= 1) return true;
  // Index 0 is the success band, with 1 - p as the failure band beside it.
  return RandomValue(std::vector<double>{p, 1 - p}) == 0;
}

// Lays the weights end to end as bands and finds the one that holds a draw made in thousandths.
// The weights need not add up to 1: {1, 3} gives a bound of 4000, and a draw of 2.5 falls into the
// band from 1 to 4, index 1.
template <class Weight>
int Calculate::WeightedPick(const std::vector<Weight>& weights) {
  Weight sum = 0;
  for (Weight weight : weights) sum += weight;
  // A sum that is no positive number leaves nothing to draw from: the draw is 0.
  int bound = ToInt(sum * static_cast<Weight>(1000));
  Weight draw = bound > 0 ? static_cast<Weight>(engine::Random::Next(0, bound)) / static_cast<Weight>(1000) : 0;
  Weight before = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    Weight upTo = before + weights[i];
    // The bands are half open, so neighbours never share a draw and a weight of 0 has an empty
    // band.
    if (before <= draw && draw < upTo) return static_cast<int>(i);
    before = upTo;
  }
  // Reached for an empty list, for weights that are all 0 and for a NaN sum.
  return 0;
}

int Calculate::RandomValue(const std::vector<double>& weights) { return WeightedPick(weights); }

int Calculate::RandomValue(const std::vector<float>& weights) { return WeightedPick(weights); }

Calculate::AttackResult Calculate::NeAPCalc(const UnitClass& attacker, const UnitClass& target) {
  const double th = attacker.GetOut(A::TH), ss = target.GetOut(A::SS);
  // TH 30 against SS 10 gives 0.75. The limits below apply to the hit draw only; the kind weights
  // use this unlimited value.
  const double normal = th / (th + ss);
  double hit = normal;
  if (hit < 0.02) hit = 0.02;
  if (hit > 1) hit = 1;
  // A chance within 0.001 of 1 hits without using up a draw, and a miss returns before the second
  // draw.
  if (!(std::abs(hit - 1) < 0.001) && !RandomValue(hit)) return {false, AttackType::普攻, 0, 0};

  const double cc = attacker.GetOut(A::CC), ce = target.GetOut(A::CE);
  const double pd = attacker.GetOut(A::PD), df = target.GetOut(A::DF);
  const double bs = attacker.GetOut(A::BS), si = target.GetOut(A::SI);
  // The picked index is cast to AttackType, so the weights must stay in the order of its values.
  // The + 1 keeps a denominator above 0 when both attributes are 0; CC 5 against CE 1 gives 50 /
  // 151, about 0.33.
  std::vector<double> weights{normal, cc * 暴击参数 / (cc * 暴击参数 + ce * 暴击减免参数 + 1),
                              pd * 穿透参数 / (pd * 穿透参数 + df * 防穿参数 + 1),
                              bs * 吸血参数 / (bs * 吸血参数 + si * 重伤参数 + 1)};
  double total = 0;
  for (double weight : weights) total += weight;
  // Scales the weights to a sum of 1, which keeps their proportions and sets the draw's bound to
  // about 1000.
  for (double& weight : weights) weight /= total;
  const auto kind = static_cast<AttackType>(RandomValue(weights));

  const double ap = attacker.GetOut(A::AP), bd = target.GetOut(A::BD);
  // With r = AP / (DF * (BD + 1)) this is AP * r / (r + 1). AP 30 against DF 10 and BD 0 gives r =
  // 3 and damage 22.5, which ends as 23, or as 34 with the 0.5 bonus; BD 2 lowers r to 1 and the
  // damage to 15.
  double damage = ap * (1 - 1 / (ap / df / (bd + 防御参数) + 1));
  if (!(damage >= 1)) damage = 1;  // also when the formula has no number to give
  int heal = 0;
  switch (kind) {
    case AttackType::暴击: damage = std::ceil(damage * (1 + 暴击伤害系数)); break;
    case AttackType::穿透: damage = std::ceil(damage * (1 + 穿透系数)); break;
    // The heal is a share of the attacker's HP value, not of the damage dealt: HP 100, BS 10 and
    // SI 9 give 100 * 10 / 20 = 50. The damage gets no bonus.
    case AttackType::吸血: heal = ToInt(ToInt(attacker.GetOut(A::HP)) * bs / (bs + si + 1)); break;
    case AttackType::普攻: break;
  }
  return {true, kind, ToInt(std::ceil(damage)), heal};
}

}  // namespace Battle
