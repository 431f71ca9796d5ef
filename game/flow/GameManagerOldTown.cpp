// The old-format dialogue costs and town conditions: kept for the old town data, called by nothing.
#include <fmt/format.h>

#include "engine/log/Log.h"
#include "game/battle/Base.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"
#include "game/flow/GameManager.h"
#include "game/state/GameSavePartner.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GameSaveTown.h"
#include "game/state/GlobalFunc.h"

namespace {

using Player = Data::GameSave::Player;

constexpr int kEnergy = 2006;

std::string Line(bool add, const std::string& what, int amount) {
  return add ? fmt::format("<color=\"green\">{}增加 {}", what, amount) : fmt::format("<color=\"red\">{}减少 {}", what, amount);
}

// Takes one piece of equipment with that id from the player's list; false when there is none.
bool TakeEquip(int id) {
  // Slots may hold no equipment, so each is tested before its ID is read. The search ends at the
  // first match: one call removes at most one piece, and the index is not used again once DelEquip
  // has changed the list.
  for (std::size_t i = 0; i < Player::EquipList.size(); ++i)
    if (Player::EquipList[i] && Player::EquipList[i]->ID == id) {
      Player::DelEquip(static_cast<int>(i));
      return true;
    }
  return false;
}

}  // namespace

// The chosen button's record is read as [id, amount] and its add flag gives the direction. The id
// is tried as energy, attribute, role, equipment, item and then achievement, and the first match
// wins. A record with fewer than two values, an unknown id or an achievement that cannot be
// granted returns an empty line and leaves the flags and the last line as they were.
std::string GameManager::EventConsume(bool first) {
  const std::vector<int>& record = first ? _btn1Consume : _btn2Consume;
  const bool add = first ? _btn1Add : _btn2Add;
  if (record.size() < 2) return "";
  const int id = record[0];
  const int amount = record[1];
  std::string line;
  if (id == kEnergy) {
    Player::Energy = add ? Player::Energy + amount : Player::Energy - amount;
    line = Line(add, "体力", amount);
  } else if (id >= 2000 && id < kEnergy) {
    // Ids 2000 to 2005 are used directly as enum values, so the data and BattleAttr must keep the
    // same numbers.
    const auto attr = static_cast<Battle::BattleAttr>(id);
    if (add) Player::PushEventPoint(attr, amount);
    else Player::DelEventPoint(attr, amount);
    // An attribute without a name is still applied; its line then shows the number instead.
    const std::string* name = Battle::Base::AttrName.Find(attr);
    line = Line(add, name ? *name : std::to_string(id), amount);
  } else if (const auto* role = Sys::JsReader::RoleFigureList.Find(id)) {
    if (add) Data::GameSave::Partner::AddPartner(id, amount);
    else Data::GameSave::Partner::DelPartner(id, amount);
    line = Line(add, role->Name + "好感度", amount);
  } else if (const auto* equip = Sys::JsReader::EquipTables.Find(id)) {
    int moved = 0;
    // Pieces move one by one because the player may own fewer than asked. Taking 3 when 1 is owned
    // stops on the second try, and the line reports 1, the count really moved.
    for (int i = 0; i < amount; ++i) {
      if (add) Player::PushEquip(Data::GlobalFunc::GetEquip(id));
      else if (!TakeEquip(id)) break;
      ++moved;
    }
    line = Line(add, equip->Name, moved);
  } else if (const auto* item = Sys::JsReader::ItemTables.Find(id)) {
    if (add) Player::PushItem(id, amount);
    else Player::DelListIDItem(id, amount);
    line = Line(add, item->Name, amount);
  } else if (const auto* ach = Sys::JsReader::AchTable.Find(id)) {
    // An achievement can only be gained, and only once; the other cases leave before the flags
    // below are set.
    if (!add || Player::HasAch(id)) return "";
    Player::AchNow.push_back(id);
    line = fmt::format("<color=\"green\">获得成就 {}", ach->Name);
  } else {
    engine::Log::Warning("[{}] 消耗记录 {} 没有对应的内容", Logtag, id);
    return "";
  }
  _oneConsume = true;
  // Marks the line as unread, so that GetLastEventConsume hands it out.
  _consumeRef = true;
  _lastConsume = line;
  return line;
}

std::string GameManager::GetLastEventConsume() {
  if (!_consumeRef) return "";
  // Clearing the mark makes each line readable once; further calls return an empty string until
  // EventConsume succeeds again.
  _consumeRef = false;
  return _lastConsume;
}

int GameManager::ConditionCalc(int id) {
  const Data::Condition* condition = Data::JsonReader::TownConditionTables.Find(id);
  if (!condition) {
    engine::Log::Warning("[{}] 没有小镇条件 {}", Logtag, id);
    return 0;
  }
  // A Limit of 0 or less means no limit. With Limit 2 the first two passes return True and add to
  // the count; from then on the answer is False without the condition being evaluated.
  if (condition->Limit > 0 && Data::GameSave::Town::GetConditionCount(id) >= condition->Limit) return condition->False;
  if (!ConditionNoIDCalc(*condition)) return condition->False;
  // Only a passed condition counts towards the limit, so failed tries use nothing up.
  Data::GameSave::Town::AddConditionCount(id);
  return condition->True;
}
