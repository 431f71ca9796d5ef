/*
 * Looks up goods, unit and day tables for the rest of the game, in two ways that treat a missing
 * row differently. The four Ref functions pass their list and table to Join, which logs and skips
 * what it cannot pair, so one bad entry does not spoil a whole list. Most single-id functions go
 * through RowOf, which throws instead, while GetUnitName falls back to an empty name.
 */
#include "game/state/GlobalFunc.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/OrderedMap.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"
#include "game/state/GameSave.h"

namespace Data {
namespace {

// Pairs each entry with its row, keeping list order. The result can be shorter than the list, so a
// position in it is not a position in the inventory. Each cache shares the entry and points at the
// row inside the table, so it must not be used after that row is gone.
template <class Entry, class Row>
std::vector<ItemData::SaveCache<Entry, Row>> Join(const GlobalFunc::Entries<Entry>& list,
                                                  const engine::OrderedMap<int, Row>& table, std::string_view listName,
                                                  std::string_view tableName) {
  std::vector<ItemData::SaveCache<Entry, Row>> caches;
  caches.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto& entry = list[i];
    const Row* row = entry ? table.Find(entry->ID) : nullptr;
    if (row == nullptr) {
      // A null entry has no id to report, so its zero-based position is logged instead.
      if (entry)
        engine::Log::Error("[{}] {} 中的 ID {} 在{}中没有对应的行, 已略过", GameSave::Tag, listName, entry->ID, tableName);
      else
        engine::Log::Error("[{}] {} 的第 {} 项为空, 已略过", GameSave::Tag, listName, i);
      continue;
    }
    caches.push_back({entry, row});
  }
  return caches;
}

// Returns the table's own row by reference, not a copy; the exception names the table and the id.
template <class Row>
const Row& RowOf(const engine::OrderedMap<int, Row>& table, int id, std::string_view tableName) {
  if (const Row* row = table.Find(id)) return *row;
  throw std::out_of_range(fmt::format("[{}] {}中没有 ID {}", GameSave::Tag, tableName, id));
}

const DayTable& Day(int day) { return RowOf(JsonReader::DayTables, day, "天数表"); }

}  // namespace

std::vector<ItemData::ItemCache> GlobalFunc::RefItem(const Entries<ItemData::ItemSave>& list, std::string_view listName) {
  return Join(list, Sys::JsReader::ItemTables, listName, "物品表");
}

std::vector<ItemData::EquipCache> GlobalFunc::RefEquip(const Entries<ItemData::EquipSave>& list,
                                                       std::string_view listName) {
  return Join(list, Sys::JsReader::EquipTables, listName, "装备表");
}

std::vector<ItemData::FoodCache> GlobalFunc::RefFoods(const Entries<ItemData::FoodSave>& list, std::string_view listName) {
  return Join(list, Sys::JsReader::FoodTables, listName, "食物表");
}

std::vector<ItemData::GiftCache> GlobalFunc::RefGifts(const Entries<ItemData::GiftSave>& list, std::string_view listName) {
  return Join(list, Sys::JsReader::GiftTables, listName, "礼物表");
}

std::shared_ptr<ItemData::EquipSave> GlobalFunc::GetEquip(int id) {
  const auto& row = RowOf(Sys::JsReader::EquipTables, id, "装备表");
  auto piece = std::make_shared<ItemData::EquipSave>();
  piece->ID = id;
  // Copied into the piece, so later changes to its attributes leave the table row alone.
  piece->Attr = row.AttrList;
  return piece;
}

// Draws nothing despite the name: a gift worth 10 with 5 extra for this figure gives 15, and 10
// for a figure without an entry.
int GlobalFunc::RandomFpAdd(int id, int figureID) {
  const auto& row = RowOf(Sys::JsReader::GiftTables, id, "礼物表");
  const int* more = row.MoreValue.Find(figureID);
  return row.Value + (more ? *more : 0);
}

std::string GlobalFunc::GetUnitName(int id) {
  // Enemies are searched first, so an id present in both tables gives the enemy's name.
  if (const auto* enemy = Sys::JsReader::RoleEnemyList.Find(id)) return enemy->Name;
  if (const auto* role = Sys::JsReader::RoleFigureList.Find(id)) return role->Name;
  return {};
}

int GlobalFunc::RandomPsConsume(int day) {
  const std::vector<int>& range = Day(day).PsConsume;
  // A single value is a fixed amount; an empty range makes at(0) throw std::out_of_range.
  if (range.size() < 2) return range.at(0);
  int min = range[0];
  int max = range[1];
  return min + 5 * engine::Random::Next(1, (max - min) / 5);
}

int GlobalFunc::RandomAddPoint(int day) {
  const std::vector<int>& range = Day(day).ChangeValue;
  if (range.size() < 2) return range.at(0);
  return engine::Random::Next(range[0], range[1] + 1);
}

int GlobalFunc::GetPsLimit(int day) { return Day(day).PsLimit; }

}  // namespace Data
