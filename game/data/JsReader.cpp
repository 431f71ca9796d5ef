/*
 * Holds the storage of the loaded game tables and the conversions that turn their text cells and
 * attribute columns into typed values. List cells go through CellFormat, and the functions for
 * pairs and buffs build on those lists. Names are resolved against RoleFigureList and
 * BuffTableList, so these must be filled before cells that refer to partners or buffs by name are
 * converted. Bad numbers end in an exception, while several kinds of unmatched entry are skipped
 * or replaced by a default, as noted at each function.
 */
#include "game/data/JsReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "game/battle/Base.h"
#include "game/data/CellError.h"
#include "game/data/CellFormat.h"
#include "game/data/TableError.h"

namespace Sys {

using Data::CellError;
using Data::CellFormat;

using P = EnumGroup::TownPlace;

engine::OrderedMap<int, Data::RoleData::Figure> JsReader::RoleFigureList;
engine::OrderedMap<int, Data::RoleData::Enemy> JsReader::RoleEnemyList;
engine::OrderedMap<int, Data::TalentData::Table> JsReader::TalentTableList;
JsReader::IdsByQuality JsReader::TalentLevelTableList;
engine::OrderedMap<int, Data::AchTable> JsReader::AchTable;
engine::OrderedMap<int, Data::BuffTable> JsReader::BuffTableList;
engine::OrderedMap<int, Data::ItemData::ItemTable> JsReader::ItemTables;
engine::OrderedMap<int, Data::ItemData::FoodTable> JsReader::FoodTables;
engine::OrderedMap<int, Data::ItemData::GiftTable> JsReader::GiftTables;
engine::OrderedMap<int, Data::ItemData::EquipTable> JsReader::EquipTables;
JsReader::IdsByQuality JsReader::QualityItem;
JsReader::IdsByQuality JsReader::QualityFood;
JsReader::IdsByQuality JsReader::QualityGift;
JsReader::IdsByQuality JsReader::QualityEquip;
// The five districts are present from the start with empty tables, so a look-up of one of them
// succeeds before anything is loaded.
engine::OrderedMap<EnumGroup::TownPlace, JsReader::PlaceTable> JsReader::AllPlaceTables{
    {P::居民区, {}}, {P::集市, {}}, {P::广场, {}}, {P::学校, {}}, {P::探窟协会, {}}};
engine::OrderedMap<int, Data::ItemData::Location> JsReader::LocationTableList;
engine::OrderedMap<std::string, Data::GoldData::Gift> JsReader::GiftCodeTables;
engine::OrderedMap<int, int> JsReader::CvDel;
engine::OrderedMap<int, std::array<int, 5>> JsReader::DropProbabilityList;
engine::OrderedMap<int, std::array<int, 2>> JsReader::BattleGold;
engine::OrderedMap<int, std::array<int, 2>> JsReader::BattleGoPower;
engine::OrderedMap<int, std::array<float, 5>> JsReader::ColosseumDropProbabilityList;
engine::OrderedMap<int, int> JsReader::SellItem;
engine::OrderedMap<int, int> JsReader::BuyGift;
engine::OrderedMap<int, int> JsReader::BuyFood;
engine::OrderedMap<int, std::array<int, 6>> JsReader::RefinedValueList;
engine::OrderedMap<int, std::array<int, 6>> JsReader::RefinedPriceList;
engine::OrderedMap<int, Data::TimeTable> JsReader::EndTimeTables;
engine::OrderedMap<int, Data::TimeTable> JsReader::DayTables;

// Empties every table defined above. A newly added table needs its line here too, or its rows
// carry over from one test to the next.
void JsReader::ClearForTests() {
  RoleFigureList.Clear();
  RoleEnemyList.Clear();
  TalentTableList.Clear();
  TalentLevelTableList.Clear();
  AchTable.Clear();
  BuffTableList.Clear();
  ItemTables.Clear();
  FoodTables.Clear();
  GiftTables.Clear();
  EquipTables.Clear();
  QualityItem.Clear();
  QualityFood.Clear();
  QualityGift.Clear();
  QualityEquip.Clear();
  // Clears only the inner tables: the district keys come from the initialiser and would not return
  // if the outer map were cleared.
  for (auto& [district, places] : AllPlaceTables) places.Clear();
  LocationTableList.Clear();
  GiftCodeTables.Clear();
  CvDel.Clear();
  DropProbabilityList.Clear();
  BattleGold.Clear();
  BattleGoPower.Clear();
  ColosseumDropProbabilityList.Clear();
  SellItem.Clear();
  BuyGift.Clear();
  BuyFood.Clear();
  RefinedValueList.Clear();
  RefinedPriceList.Clear();
  EndTimeTables.Clear();
  DayTables.Clear();
}

namespace {

// The attributes by member name, None left out: the columns that count as attribute columns.
const std::unordered_map<std::string_view, Battle::BattleAttr>& AttrColumns() {
  // Built once, on the first call. The keys are views of the names in NameTable, so those names
  // must outlive this map.
  static const auto columns = [] {
    std::unordered_map<std::string_view, Battle::BattleAttr> out;
    for (const auto& member : NameTable(Battle::BattleAttr{}))
      if (member.value != Battle::BattleAttr::None) out.emplace(member.name, member.value);
    return out;
  }();
  return columns;
}

// Each counted attribute column of a row with its value, in file order. An empty cell (or a JSON
// null) is skipped; anything else must be a number or a text holding one. The error names the
// column; the loader reading the row adds the table's row.
template <class Store>
void ForEachAttrColumn(const engine::JsonValue& row, Store store) {
  const auto& columns = AttrColumns();
  for (const auto& [name, value] : row.Properties()) {
    auto column = columns.find(name);
    if (column == columns.end()) continue;
    if (value.IsNumber()) {
      store(column->second, value.ToDouble());
      continue;
    }
    // Nested values are refused before the text conversion, so they raise an error instead of
    // passing as an empty cell.
    if (value.IsObject() || value.IsArray())
      throw Data::TableError::Unplaced(value.Where(), std::string(name), value.Dump(), "not a number");
    auto text = value.ToText();
    if (!text || text->empty()) continue;
    auto number = engine::NumberText::ToDouble(*text);
    if (!number) throw Data::TableError::Unplaced(value.Where(), std::string(name), *text, "not a number");
    store(column->second, *number);
  }
}

}  // namespace

std::vector<int> JsReader::ProcessMoreArrayToInt(const Text& cell) {
  return CellFormat::BarInts(cell, CellFormat::Warn::Silent);
}

std::vector<std::string> JsReader::ProcessMoreArrayToStr(const Text& cell) { return CellFormat::BarTexts(cell); }

std::optional<std::vector<std::string>> JsReader::ProcessMoreArrayToStrings(const Text& cell) {
  // The no-value test and the choice of separator both work on the cleaned text, so cleaning has
  // to come first. No value is reported as nullopt, which callers can tell apart from a list.
  std::string cleaned = CellFormat::Clean(CellFormat::Require(cell));
  if (CellFormat::IsNoValue(cleaned)) return std::nullopt;
  return CellFormat::Split(cleaned, CellFormat::CommaOf(cleaned));
}

std::optional<std::vector<int>> JsReader::ProcessMoreArrayToInts(const Text& cell) {
  return CellFormat::CommaInts(cell, CellFormat::Warn::Silent);
}

std::optional<std::vector<int>> JsReader::ProcessMoreArrayTo2Ints(const Text& cell) {
  auto pieces = ProcessMoreArrayToStrings(cell);
  if (!pieces) return std::nullopt;
  std::vector<int> out;
  for (const auto& piece : *pieces) {
    // Fractions become whole percentages with the rest cut off towards zero: 0.257 gives 25 and
    // -0.257 gives -25.
    double percent = std::trunc(CellFormat::ParseNumber(piece, *cell) * 100.0);
    // Checked while still a double, because converting an out-of-range double to int is undefined
    // behaviour.
    if (percent < std::numeric_limits<int>::min() || percent > std::numeric_limits<int>::max())
      throw CellError(fmt::format("cell \"{}\": \"{}\" as a percentage is out of the integer range", *cell, piece));
    out.push_back(static_cast<int>(percent));
  }
  return out;
}

std::optional<std::vector<std::vector<int>>> JsReader::ProcessMoreArrayToIntsArray(const Text& cell) {
  return CellFormat::IntGroups(cell, CellFormat::Warn::Silent);
}

// Reads pairs of partner and value: the parts "3" and "20" store 20 under partner 3. A piece
// without exactly two parts, or with an unknown partner name, is skipped; a piece that holds no
// value throws.
engine::OrderedMap<int, int> JsReader::ProcessGiftMoreValue(const Text& cell) {
  engine::OrderedMap<int, int> out;
  for (const auto& piece : ProcessMoreArrayToStr(cell)) {
    auto parts = ProcessMoreArrayToStrings(piece);
    if (!parts) throw CellError(fmt::format("cell \"{}\": the pair \"{}\" holds no value", *cell, piece));
    if (parts->size() != 2) continue;
    // A number is taken as the id without checking that such a partner exists; only other text is
    // looked up by name.
    std::optional<int> partner = engine::NumberText::ToInt32((*parts)[0]);
    if (!partner) partner = FirstNamed(RoleFigureList, (*parts)[0]);
    if (!partner) continue;
    // Also catches one partner given once by id and once by name, since both end in the same key.
    // The value is parsed first, so a bad number is reported ahead of a duplicate.
    if (!out.TryAdd(*partner, CellFormat::ParseInt((*parts)[1], *cell)))
      throw CellError(fmt::format("cell \"{}\": partner {} is given twice", *cell, *partner));
  }
  return out;
}

// Gives at most one attribute. The result is empty when the cell holds no value, has other than
// two parts or names no attribute; the number is parsed only after the name is recognised, so a
// bad number beside an unknown name raises no error.
JsReader::AttrValues JsReader::ProcessRoleAttr(const Text& cell) {
  AttrValues out;
  auto parts = ProcessMoreArrayToStrings(cell);
  if (!parts || parts->size() != 2) return out;
  Battle::BattleAttr attr = Battle::Base::GetFromName((*parts)[0]);
  if (attr == Battle::BattleAttr::None) return out;
  out.Set(attr, CellFormat::ParseNumber((*parts)[1], *cell));
  return out;
}

// Gives one id per text, with 0 for a name that matches no buff, so positions are kept: "7"
// followed by an unknown name gives {7, 0}. Pairing by position, as ProcessBuffProbability does,
// depends on that.
std::vector<int> JsReader::ProcessBuffs(const std::optional<std::vector<std::string>>& texts) {
  std::vector<int> out;
  if (!texts) return out;
  for (const auto& text : *texts) {
    if (auto id = engine::NumberText::ToInt32(text))
      out.push_back(*id);
    else
      out.push_back(FirstNamed(BuffTableList, text).value_or(0));
  }
  return out;
}

// Unlike ProcessBuffs, drops the names it cannot find, so the result may be shorter than the
// input. Each text is looked up as a name, and a number is not taken as an id.
std::vector<int> JsReader::ProcessBuffGroup(const std::optional<std::vector<std::string>>& texts) {
  std::vector<int> out;
  if (!texts) return out;
  for (const auto& text : *texts)
    if (auto id = FirstNamed(BuffTableList, text)) out.push_back(*id);
  return out;
}

// Pairs the lists by position: ids {3, 4} with chances {50, 20} give {3, 50} and {4, 20}. Lists of
// different length give no pairs at all, not a partial result.
std::vector<std::array<int, 2>> JsReader::ProcessBuffProbability(const std::vector<int>& ids,
                                                                 const std::vector<int>& chances) {
  std::vector<std::array<int, 2>> out;
  if (ids.size() != chances.size()) return out;
  for (std::size_t i = 0; i < ids.size(); ++i) out.push_back({ids[i], chances[i]});
  return out;
}

JsReader::AttrValues JsReader::DecPackBattleAttrKv(const engine::JsonValue& row) {
  AttrValues out;
  // Rounds down, also below zero: 12.7 is stored as 12 and -0.5 as -1. The overload with an
  // allowed list keeps fractions.
  ForEachAttrColumn(row, [&](Battle::BattleAttr attr, double value) { out.Set(attr, std::floor(value)); });
  return out;
}

JsReader::AttrValues JsReader::DecPackBattleAttrKv(const engine::JsonValue& row,
                                                   std::span<const Battle::BattleAttr> allowed) {
  AttrValues out;
  ForEachAttrColumn(row, [&](Battle::BattleAttr attr, double value) {
    // The filter runs after the value has been read, so a malformed number in an attribute column
    // outside the allowed list still throws.
    if (std::find(allowed.begin(), allowed.end(), attr) != allowed.end()) out.Set(attr, value);
  });
  return out;
}

std::pair<bool, std::vector<Data::ConditionGroup>> JsReader::ProcessCondition(const Text& cell) {
  return CellFormat::ParseCondition(cell);
}

}  // namespace Sys
