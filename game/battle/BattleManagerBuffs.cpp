// Battle::BattleManager, continued: applying buffs, the curse drain and the buff tick of an
// exploration step, the story's buff operations, eating food and the draw of an enemy's attack buff.
#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Calculate.h"
#include "game/data/JsReader.h"
#include "game/state/GameSavePlayer.h"

namespace Battle {

using Card = UI::BattleCharacterCard;

const Data::BuffTable* BattleManager::BuffRow(int buffID) {
  const auto* row = Sys::JsReader::BuffTableList.Find(buffID);
  if (!row) engine::Log::Error("[{}] Buff表中没有Buff {}, 跳过", LOGTag, buffID);
  return row;
}

// Does not look for a duplicate, so callers test HasBuff first. It does not apply the buff either;
// that takes a following RefBuff or NoRoundRefBuff.
bool BattleManager::GiveBuff(UnitClass& unit, int buffID) {
  const auto* row = BuffRow(buffID);
  if (!row) return false;
  Buff buff;
  buff.BuffID = buffID;
  buff.Round = row->Duration;
  unit.buffGroup.push_back(buff);
  return true;
}

// Health and curse buffs act on the card directly, so every application changes those values
// again. Other attributes are summed up in `added` and handed to the unit in one piece after the
// loop. A buff without a row is skipped and the rest still apply.
void BattleManager::ApplyBuffs(const SpeedVk& unit, bool counting) {
  Card* card = unit.Bcc.Get();
  if (!card || !card->_Figure) return;  // enemies' buffs never apply
  Figure& figure = *card->_Figure;
  UnitClass::AttrMap added;
  for (const Buff& buff : figure.buffGroup) {
    const auto* row = BuffRow(buff.BuffID);
    if (!row) continue;
    const bool flat = row->Type == 1;
    if (row->Attr == BattleAttr::HP) {
      // A share is taken of the maximum, not of the current health: -0.25 at a maximum of 200
      // costs 50 whatever is left. A flat -15 costs 15. SetHp keeps the result within 0 and the
      // maximum.
      card->SetHp(card->GetHp() + Calculate::ToInt(flat ? row->Value : card->GetMaxHp() * row->Value), false);
    } else if (row->Attr == BattleAttr::CV) {
      card->SetCv(card->GetCv() + Calculate::ToInt(flat ? row->Value : card->GetMaxCv() * row->Value));
    } else if (flat) {
      added[row->Attr] += counting ? row->Value : Calculate::ToInt(row->Value);
    } else {
      // Rounding goes upward, which favours the unit on both sides: 10 at 0.25 gives 2.5 and adds
      // 3, while -0.25 gives -2.5 and takes only 2. Buffs on one attribute add up without
      // compounding, since this loop does not change the unit's value.
      added[row->Attr] += std::ceil(figure.Get(row->Attr) * row->Value);
    }
  }
  figure.SetBuffPoint(added);
  figure.RefOutPoint();
  std::vector<int> ids;
  for (const Buff& buff : figure.buffGroup) ids.push_back(buff.BuffID);
  card->RefBuffIcon(ids);
  if (!counting) return;
  // Counted off after the effects and the markers, so a buff still works in its last round.
  figure.NextRoundBuff();
  RefPlayerInfo();
}

void BattleManager::RefBuff(const SpeedVk& unit) { ApplyBuffs(unit, true); }

void BattleManager::NoRoundRefBuff(const SpeedVk& unit) { ApplyBuffs(unit, false); }

void BattleManager::RefEatFood() {
  for (std::size_t i = 0; i < _unitAttackList.size(); ++i) {
    const SpeedVk& entry = _unitAttackList[i];
    // Members at 0 health are left out; otherwise a healing buff would bring a fallen one back.
    if (entry.IsPlayerSide() && entry.Bcc && entry.Bcc->GetHp() != 0) NoRoundRefBuff(entry);
  }
}

void BattleManager::Drain(Card& card, int sub, double share, std::vector<int>& cursed, std::vector<int>& dead) {
  card.SetCv(card.GetCv() - sub);
  if (card.GetCv() > 0) return;
  // _cvBackIndex only keeps an id from being reported as newly cursed twice. The health loss below
  // comes at every step that finds the curse value at 0.
  if (std::find(_cvBackIndex.begin(), _cvBackIndex.end(), card.id) == _cvBackIndex.end()) {
    cursed.push_back(card.id);
    _cvBackIndex.push_back(card.id);
  }
  // The loss is rounded down: a maximum of 105 at a share of 0.3 gives 31.5, so 100 health falls
  // to 69.
  card.SetHp(Calculate::ToInt(card.GetHp() - std::floor(share * card.GetMaxHp())), false);
  if (card.GetHp() == 0) dead.push_back(card.id);
}

std::pair<std::vector<int>, std::vector<int>> BattleManager::FigureCvDel(int sub) {
  std::vector<int> cursed, dead;
  const double share = Data::GameSave::Player::HasTalentAndTrue(MildCurseTalent) ? 0.1 : 0.3;
  for (const CardRef& ref : std::vector<CardRef>(_figureCards)) {
    if (!ref) continue;
    // A partner already at 0, such as one felled in a fight, is reported as dead without a drain.
    if (ref->GetHp() == 0) dead.push_back(ref->id);
    else Drain(*ref, sub, share, cursed, dead);
  }
  // Holds only partners at this point. The protagonist's id is added after the loop, so that card
  // is not destroyed here.
  for (int id : dead) {
    const int entry = EntryOf(id);
    // A partner felled in a fight may have left the action order already, which makes EntryOf
    // return -1; the card still has to go.
    if (entry >= 0) RemoveEntry(static_cast<std::size_t>(entry));
    auto card = std::find_if(_figureCards.begin(), _figureCards.end(), [id](const CardRef& c) { return c && c->id == id; });
    if (card == _figureCards.end()) continue;
    // The pointer is taken before the erase, which invalidates the iterator it is read through.
    Card* gone = card->Get();
    _figureCards.erase(card);
    engine::GameObject::Destroy(&gone->Owner());
  }
  if (_myselfCard) {
    if (_myselfCard->GetHp() == 0) dead.push_back(ProtagonistID);
    else Drain(*_myselfCard, sub, share, cursed, dead);
  }
  return {cursed, dead};
}

// Ticks every entry outside a fight. The index moves on only past entries that stay; a player-side
// member at 0 health is hidden, reported and taken out of the order.
std::vector<int> BattleManager::FigureBuffDel() {
  std::vector<int> dead;
  for (std::size_t i = 0; i < _unitAttackList.size();) {
    RefBuff(_unitAttackList[i]);
    Card* card = _unitAttackList[i].Bcc.Get();
    if (!card || card->GetHp() != 0 || !_unitAttackList[i].IsPlayerSide()) {
      ++i;
      continue;
    }
    card->Owner().SetActive(false);
    dead.push_back(card->id);
    // RemoveEntry and not a plain erase, so that a pending pitdel keeps naming its entry.
    RemoveEntry(i);
    // The protagonist's card is kept (hidden): the status texts still read its unit.
    if (card != _myselfCard.Get()) {
      std::erase_if(_figureCards, [card](const CardRef& c) { return c.Get() == card; });
      engine::GameObject::Destroy(&card->Owner());
    }
    i = 0;  // the pass starts again from the first entry
  }
  return dead;
}

// The result holds indexes, good only until the action order changes. Each one names an entry with
// a card and a _Figure, which the callers dereference without a test of their own.
std::vector<std::size_t> BattleManager::GroupEntries(EnumGroup::BuffObject group) const {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < _unitAttackList.size(); ++i) {
    const SpeedObject type = _unitAttackList[i].Type;
    const bool in = (group == EnumGroup::BuffObject::己方所有人 && _unitAttackList[i].IsPlayerSide()) ||
                    (group == EnumGroup::BuffObject::仅主角 && type == SpeedObject::Player) ||
                    (group == EnumGroup::BuffObject::仅伙伴 && type == SpeedObject::Figure);
    if (in && _unitAttackList[i].Bcc && _unitAttackList[i].Bcc->_Figure) out.push_back(i);
  }
  return out;
}

// The pointer returned leads into _unitAttackList, so it must be used before the list changes.
// When it is not null, `row` is set too, and callers rely on that for the buff's name.
const SpeedVk* BattleManager::StoryTarget(int buffID, EnumGroup::BuffObject group, const Data::BuffTable*& row,
                                         bool& several) const {
  row = BuffRow(buffID);
  if (!row) return nullptr;
  const std::vector<std::size_t> entries = GroupEntries(group);
  several = entries.size() > 1;
  if (entries.empty()) return nullptr;
  const std::size_t pick = several ? static_cast<std::size_t>(engine::Random::Next(0, static_cast<int>(entries.size()))) : 0;
  return &_unitAttackList[entries[pick]];
}

void BattleManager::AddAllUnitBuff(int buffID, EnumGroup::BuffObject group) {
  const auto* row = BuffRow(buffID);
  if (!row) return;
  for (std::size_t i : GroupEntries(group)) {
    Figure& unit = *_unitAttackList[i].Bcc->_Figure;
    if (unit.HasBuff(buffID)) continue;
    GiveBuff(unit, buffID);
    // Applies the new buff at once, and as a counting pass it takes a round off all the unit's
    // buffs, this one included.
    RefBuff(_unitAttackList[i]);
  }
  switch (group) {
    case EnumGroup::BuffObject::己方所有人: PushMsg("<color=green>我方全体 获得Buff " + row->Name); break;
    case EnumGroup::BuffObject::仅主角: PushMsg("<color=green>主角 获得Buff " + row->Name); break;
    case EnumGroup::BuffObject::仅伙伴: {
      std::string names;
      for (const SpeedVk& entry : _unitAttackList)
        if (entry.Type == SpeedObject::Figure) names += (names.empty() ? "" : ",") + entry.Name;
      PushMsg("<color=green>" + names + " 获得Buff " + row->Name);
      RefEatFood();
      RefPlayerInfo();
      break;
    }
  }
}

void BattleManager::AddBuff(int buffID, EnumGroup::BuffObject group) {
  const Data::BuffTable* row = nullptr;
  bool several = false;
  const SpeedVk* entry = StoryTarget(buffID, group, row, several);
  // When the drawn member already has the buff nothing happens; no other member is drawn in its
  // place.
  if (!entry || entry->Bcc->_Figure->HasBuff(buffID)) return;
  PushMsg("<color=green>" + entry->Name + " 获得Buff " + row->Name);
  GiveBuff(*entry->Bcc->_Figure, buffID);
  RefBuff(*entry);
  if (several) RefPlayerInfo();
}

void BattleManager::DelBuff(int buffID, EnumGroup::BuffObject group) {
  const Data::BuffTable* row = nullptr;
  bool several = false;
  const SpeedVk* entry = StoryTarget(buffID, group, row, several);
  if (!entry) return;
  if (entry->Bcc->_Figure->RemoveBuff(buffID)) {
    // Applied again after the removal so that the attribute values and markers no longer include
    // the buff. A member without it gets neither this pass nor a message.
    RefBuff(*entry);
    PushMsg(entry->Name + " 移除Buff " + row->Name);
  }
  if (several) RefPlayerInfo();
}

void BattleManager::EatFood(Card& card, Figure& unit, int foodID) {
  const auto* food = Sys::JsReader::FoodTables.Find(foodID);
  if (!food) return engine::Log::Error("[{}] 食物表中没有食物 {}, 什么也没吃", LOGTag, foodID);
  // Clearing comes before giving, so a food that names one buff in both lists renews it with its
  // full duration.
  for (int id : food->ClearBuff) unit.RemoveBuff(id);
  for (int id : food->GetBuff)
    if (!unit.HasBuff(id)) GiveBuff(unit, id);
  if (food->Hp > 0) card.SetHp(card.GetHp() + food->Hp, false);
  if (food->Cv > 0) card.SetCv(card.GetCv() + food->Cv);
  // Re-applies the buffs of the whole player side, not only of the unit that ate, and without
  // counting a round.
  RefEatFood();
}

// Pairs {7, 20} and {9, 30} give the weights 0.2 and 0.3, and the missing 50 percent becomes a
// last weight of 0.5. Its index, 2, lies past the pairs and means no buff. Chances that sum to 100
// or more add no such weight, so one of the buffs is given. An empty list gives 0.
int BattleManager::BuffAttack(const std::vector<std::array<int, 2>>& attackBuff) {
  std::vector<float> weights;
  int sum = 0;
  for (const auto& [id, chance] : attackBuff) {
    weights.push_back(static_cast<float>(chance) / 100.0f);
    sum += chance;
  }
  if (100 - sum > 0) weights.push_back(static_cast<float>(100 - sum) / 100.0f);
  const auto index = static_cast<std::size_t>(Calculate::RandomValue(weights));
  return index < attackBuff.size() ? attackBuff[index][0] : 0;
}

}  // namespace Battle
