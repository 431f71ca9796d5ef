/*
 * Keeps a unit's numbers in three maps, which Create fills with every attribute so that later
 * writes only look up a slot. RefOutPoint combines base and buff values into the output values
 * that GetOut serves for role-table units. Those are a snapshot: after a change to base values,
 * buff values or equipment it must run again. Editing buffGroup alone does not change the buff
 * values.
 */
#include "game/battle/UnitClass.h"

#include <algorithm>

#include "game/battle/Base.h"
#include "game/battle/Calculate.h"
#include "game/data/JsReader.h"

namespace Battle {

UnitClass::UnitClass() { Create(); }

void UnitClass::Create() {
  for (AttrMap* map : {&_pointDir, &_buffPointDir, &_outPointDir})
    for (const auto& member : NameTable(BattleAttr{})) map->Set(member.value, 0);
}

double UnitClass::Get(BattleAttr attr) const {
  const double* value = _pointDir.Find(attr);
  return value ? *value : 0;
}

void UnitClass::Set(const AttrKV& kv) {
  // The zeros from Create bypass this minimum, so an attribute reads 0 until its first Set.
  if (double* value = _pointDir.Find(kv.Type)) *value = std::max(kv.Value, 1.0);
}

double UnitClass::GetPoint(BattleAttr attr) const {
  const double* base = _pointDir.Find(attr);
  if (!base) return 0;
  const double* buff = _buffPointDir.Find(attr);
  return *base + (buff ? *buff : 0);
}

double UnitClass::GetOut(BattleAttr attr) const {
  if (!Sys::JsReader::RoleFigureList.Contains(UnitID)) return GetPoint(attr);
  const double* value = _outPointDir.Find(attr);
  return value ? *value : 0;
}

void UnitClass::SetOut(const AttrKV& kv) {
  if (double* value = _outPointDir.Find(kv.Type)) *value = kv.Value;
}

void UnitClass::SetOut(BattleAttr attr, double value) {
  bool primary = std::find(Base::MainAttr.begin(), Base::MainAttr.end(), attr) != Base::MainAttr.end();
  // Only values below 0 are replaced: base 5 with buff -8 is stored as 1, with buff -5 as 0.
  SetOut(AttrKV{attr, primary && value < 0 ? 1.0 : value});
}

void UnitClass::SetBuffPoint(const AttrMap& buffs) {
  for (auto& entry : _buffPointDir) entry.second = 0;
  for (const auto& [attr, value] : buffs)
    if (double* slot = _buffPointDir.Find(attr)) *slot = value;
}

void UnitClass::RefOutPoint() {
  for (auto& entry : _outPointDir) entry.second = 0;
  for (BattleAttr attr : Base::MainAttr) SetOut(attr, GetPoint(attr));
  // Base plus buff is cut toward zero for the formulas, so 7.8 counts as 7.
  auto primary = [this](BattleAttr attr) { return Calculate::ToInt(GetPoint(attr)); };
  for (const AttrKV& kv : Calculate::DeriveAll(primary, UnitID)) SetOut(kv);
}

void UnitClass::NextRoundBuff() {
  for (Buff& buff : buffGroup) buff.NextRound();
  // Runs after the countdown, so a buff with one round left goes in this same call; -1 never
  // reaches 0.
  std::erase_if(buffGroup, [](const Buff& buff) { return buff.Round == 0; });
}

std::vector<int> UnitClass::GetBuffGroup() const {
  std::vector<int> ids;
  ids.reserve(buffGroup.size());
  for (const Buff& buff : buffGroup) ids.push_back(buff.BuffID);
  return ids;
}

void UnitClass::Init(const AttrMap& values) {
  for (const auto& [attr, value] : values) Set({attr, value});
}

void UnitClass::Init(std::span<const AttrKV> values) {
  for (const AttrKV& kv : values) Set(kv);
}

bool UnitClass::HasBuff(int buffID) const {
  for (const Buff& buff : buffGroup)
    if (buff.BuffID == buffID) return true;
  return false;
}

bool UnitClass::RemoveBuff(int buffID) {
  auto buff = std::find_if(buffGroup.begin(), buffGroup.end(), [buffID](const Buff& b) { return b.BuffID == buffID; });
  // Erasing end() is undefined, so this test must come first. Later buffs with the same id stay.
  if (buff == buffGroup.end()) return false;
  buffGroup.erase(buff);
  return true;
}

}  // namespace Battle
