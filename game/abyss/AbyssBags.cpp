/*
 * Puts loot into the expedition's two bags and writes a log card for the gain. Ids are looked up
 * in the item or equipment table, those without a row are skipped, and the collected counts and
 * names go to PushNewItem. Items stack by id in one bag, while equipment adds an entry per record
 * to the other. The money and power pushes report an amount and refresh the player display; they
 * change no balance themselves.
 */
#include <fmt/format.h>

#include <string>

#include "engine/log/Log.h"
#include "game/abyss/Abyss.h"
#include "game/data/JsReader.h"
#include "game/ui/UIManager.h"

namespace UI {

namespace {

// The name of a loot item or an equipment kind, or null (logged) for an id without a row.
template <class Table>
const std::string* NameIn(const Table& table, int id, const char* kind) {
  const auto* row = table.Find(id);
  if (!row) engine::Log::Error("[{}] {}{}没有表中的行, 不放入深渊背包", Abyss::Logtag, kind, id);
  return row ? &row->Name : nullptr;
}

void Join(std::string& names, const std::string& name) {
  if (!names.empty()) names += ",";
  names += name;
}

// One more stack of `count` in the item bag: the first entry of the id gains it.
void MergeIntoBag(std::vector<Data::ItemData::ItemSave>& bag, int id, int count) {
  for (auto& entry : bag)
    if (entry.ID == id) {
      entry.Quantity += count;
      return;
    }
  // No entry has the id, so a new stack goes to the end and the positions of the earlier ones stay
  // valid.
  bag.push_back({id, count});
}

// "<color="green">金币 +5", "<color="red">金币 -3", "<color="red">金币 0".
std::string SignedLine(const char* what, int amount) {
  // A negative number prints its own minus, so only a positive one needs a sign added.
  return fmt::format("<color=\"{0}\">{1} {2}{3}", amount > 0 ? "green" : "red", what, amount > 0 ? "+" : "", amount);
}

}  // namespace

void Abyss::PushItems(const std::vector<Fsm::Abyss::指定物品>& group) {
  ItemCounts counts;
  std::string names;
  for (const auto& record : group) {
    const std::string* name = NameIn(Sys::JsReader::ItemTables, record.物品id, "物品");
    if (!name) continue;
    counts[record.物品id] = record.物品数量;
    Join(names, *name);
    MergeIntoBag(_abyssBackpackItem, record.物品id, record.物品数量);
  }
  PushNewItem(counts, names);
}

void Abyss::PushEquips(const std::vector<Fsm::Abyss::指定物品>& group) {
  ItemCounts counts;
  std::string names;
  for (const auto& record : group) {
    const auto* row = Sys::JsReader::EquipTables.Find(record.物品id);
    // Both lookups use the same table and id, so past this check row is not null.
    if (!NameIn(Sys::JsReader::EquipTables, record.物品id, "装备")) continue;
    counts[record.物品id] = record.物品数量;
    Join(names, row->Name);
    Data::ItemData::EquipSave piece;
    piece.ID = record.物品id;
    piece.Attr = row->AttrList;
    _abyssBackpackEquip.push_back(std::move(piece));
  }
  PushNewItem(counts, names);
}

void Abyss::PushMoney(int coin) {
  // With empty counts PushNewItem writes the line as it is, without the loot heading or icons.
  PushNewItem({}, SignedLine("金币", coin));
  if (uiManager) uiManager->RefreshPlayerState();
}

void Abyss::PushGoPower(int power) {
  PushNewItem({}, SignedLine("回归之力", power));
  if (uiManager) uiManager->RefreshPlayerState();
}

void Abyss::GetItemGroupEvent(const Event::Abyss::ItemGroup& group) {
  ItemCounts counts;
  std::string text;
  for (int id : group.Item) {
    const std::string* name = NameIn(Sys::JsReader::ItemTables, id, "物品");
    if (!name) continue;
    MergeIntoBag(_abyssBackpackItem, id, 1);
    Join(text, *name);
    // Each id stands for one piece, so repeats add up: {4, 4, 9} gives counts of 2 and 1, and the
    // text names item 4 twice.
    ++counts[id];
  }
  if (!group.Ext.empty()) text += " " + group.Ext;
  if (!group.Item.empty()) PushNewItem(counts, text);
}

}  // namespace UI
