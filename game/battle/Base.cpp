/*
 * Holds the attribute names shown to players and turns numbers and names back into attributes.
 */
#include "game/battle/Base.h"

namespace Battle {

using A = BattleAttr;

const engine::OrderedMap<BattleAttr, std::string> Base::AttrName{
    {A::None, "空值"},   {A::PH, "体质"},     {A::CP, "力量"},         {A::AGI, "灵巧"},     {A::CH, "魅力"},
    {A::PR, "智慧"},     {A::FC, "幸运"},     {A::PS, "体力"},         {A::DF, "防御"},      {A::FB, "好感度"},
    {A::HP, "当前生命值"}, {A::AP, "攻击力"}, {A::CV, "抗压值"},       {A::Day, "天数"},     {A::SP, "先攻"},
    {A::TH, "命中"},     {A::SS, "闪避"},     {A::CC, "暴击"},         {A::CE, "暴击减免"},  {A::BD, "格挡"},
    {A::PD, "穿透"},     {A::BS, "吸血"},     {A::SI, "重伤"},         {A::Gold, "金币"},    {A::GoPower, "回归之力"},
    {A::MaxHP, "最大生命值"}};

namespace {
engine::OrderedMap<BattleAttr, std::string> CopyNames() {
  auto names = Base::AttrName;
  names.Set(A::HP, "生命值");
  return names;
}
}  // namespace

// Has to stay below AttrName: statics in one source file are initialised in order of definition,
// and CopyNames copies that table.
const engine::OrderedMap<BattleAttr, std::string> Base::AttrCopyName = CopyNames();

const std::vector<BattleAttr> Base::MainAttr{A::PH, A::CP, A::AGI, A::CH, A::PR, A::FC};

BattleAttr Base::Get(int number) { return EnumGroup::FromNumber<BattleAttr>(number).value_or(A::None); }

BattleAttr Base::Get(std::string_view memberName) {
  return EnumGroup::FromName<BattleAttr>(memberName).value_or(A::None);
}

BattleAttr Base::GetFromName(std::string_view displayName) {
  // Searches AttrName, not AttrCopyName, so "当前生命值" gives HP while "生命值" gives None.
  for (const auto& [attr, name] : AttrName)
    if (name == displayName) return attr;
  return A::None;
}

}  // namespace Battle
