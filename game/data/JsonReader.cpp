/*
 * Fills the process-wide dictionaries of the old-format tables under "Json/" and turns their cell
 * texts into typed values. InitData awaits the four loaders in turn; each opens its files through
 * ReadTable, which applies the failure policy, and hands the rows to small functions that add
 * records to the static dictionaries. The cell functions forward to CellFormat, and CellOf opens
 * the cell's place around them so that warnings can name it. AbyssLevelInfoTables is not read from
 * a file but derived at the end, so it depends on the numerical tables being loaded.
 */
#include "game/data/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <tuple>

#include <fmt/format.h>

#include "engine/json/JsonError.h"
#include "engine/log/Log.h"
#include "engine/tasks/Wait.h"
#include "game/battle/Base.h"
#include "game/data/CellError.h"
#include "game/data/CellFormat.h"
#include "game/data/GlobalData.h"
#include "game/data/TableError.h"
#include "game/data/TableFile.h"
#include "game/data/TablePlace.h"
#include "game/data/TableRow.h"
#include "game/events/EventManager.h"
#include "game/events/SysEvents.h"

namespace Data {

template <class V>
using ByKey = JsonReader::ByKey<V>;

ByKey<Data::PlaceTable> JsonReader::PlaceTable;
ByKey<DayTable> JsonReader::DayTables;
// The outer key is the base id that TownList pairs with the file, the inner key the event's Key.
ByKey<ByKey<TownSenceEvent>> JsonReader::TownEventTable;
// The lowest event Key for each PlaceID.
ByKey<int> JsonReader::TownFirstEvent;
// Place keys by scene id, in file order; each key listed here has an entry in PlaceTable.
ByKey<std::vector<int>> JsonReader::SencePlace;
ByKey<Condition> JsonReader::TownConditionTables;
ByKey<GoldData::Use> JsonReader::GoldUseList;
ByKey<AbyssData::AbyssLevel> JsonReader::AbyssLevelTables;
// Row keys of AbyssLevelTables grouped by their Level, built once those rows are loaded.
ByKey<std::vector<int>> JsonReader::AbyssLevelInfoTables;
// For each level, the Key of the first row that has it, across all layer files.
ByKey<int> JsonReader::AbyssLevelStart;
// For each layer, its distinct levels in order of first appearance.
ByKey<std::vector<int>> JsonReader::AbyssLevelGroup;

namespace {

constexpr double kWaitMs = 50;

void Progress(const char* caption, int percent) {
  Event::Sys::UpdateLoadingStatus status;
  status.Str = caption;
  status.Per = percent;
  EventManager::Broadcast(status);
}

// One table, handed open to `read`; a missing table reads nothing, a failing one is handled by
// `failures`.
template <class Read>
void ReadTable(const TableFailures& failures, const std::string& address, Read read) {
  // Opening happens inside the guard too, so a file that can't be parsed is handled like one with
  // a malformed row.
  failures.Guard([&] {
    if (std::optional<TableFile> file = TableFile::Open(JsonReader::Tag, address)) read(*file);
  });
}

// An absent property and a JSON null both count as not present; an empty text does count as
// present and goes on to the cell function.
bool Present(const TableRow& row, std::string_view column) {
  engine::JsonValue cell = row.Cell(column);
  return !cell.IsAbsent() && !cell.IsNull();
}

// A cell function on a cell, with the cell's place open for the warnings it logs.
template <class F>
auto CellOf(const TableRow& row, std::string_view column, F function) {
  TablePlace place(row.Place(), std::string(column), row.ShownText(column));
  TablePlace::Scope scope(place);
  return row.Read(column, function);
}

// A list cell of an event row: the cell function's result when the row has a value there.
template <class F>
auto IfPresent(const TableRow& row, std::string_view column, F function)
    -> std::optional<decltype(CellOf(row, column, function))> {
  // Keeps two cases apart: no value means the row has nothing in the column, while an empty list
  // means a cell that holds no items.
  if (!Present(row, column)) return std::nullopt;
  return CellOf(row, column, function);
}

// The file writes 1 for a person and 2 for a partner.
SenceType TypeOf(const TableRow& row) {
  int written = row.Int("Type");
  // Checked before the cast, since a cast from int would accept other numbers silently. The
  // written 1 and 2 become the enum values 0 and 1.
  if (written != 1 && written != 2)
    row.Fail("Type", row.ShownText("Type"), "a scene row's Type is 1 (person) or 2 (partner)");
  return static_cast<SenceType>(written - 1);
}

void ReadDay(const TableRow& row) {
  DayTable day;
  day.PsConsume = CellOf(row, "PsConsume", JsonReader::ProcessMoreArrayToInt);
  day.PsLimit = row.Int("PsLimit");
  day.ChangeValue = CellOf(row, "ChangeValue", JsonReader::ProcessMoreArrayToInt);
  row.AddTo(JsonReader::DayTables, row.Int("Key"), std::move(day));
}

void ReadCondition(const TableRow& row) {
  Condition condition;
  // The parsed pair is assigned straight to the two fields: first the any-flag, then the terms.
  std::tie(condition.Or, condition.Group) = CellOf(row, "Compare", JsonReader::ProcessCondition);
  condition.True = row.Int("True");
  condition.False = row.Int("False");
  condition.Limit = row.Int("Limit");
  row.AddTo(JsonReader::TownConditionTables, row.Int("Key"), std::move(condition));
}

TownSenceEvent ReadEvent(const TableRow& row, int placeId) {
  TownSenceEvent event;
  event.PlaceID = placeId;
  event.Content = row.TextOrEmpty("Content");
  // Three outcomes: an absent column gives an empty text, a JSON null gives no value, and
  // otherwise the cell's text is kept.
  event.NextEvent = row.Cell("NextEvent").IsAbsent() ? std::string() : row.Text("NextEvent");
  event.RandomRunCount = IfPresent(row, "RandomRunCount", JsonReader::ProcessMoreArrayToInt);
  // Tested by hand because this cell function already returns an optional, and IfPresent would
  // wrap it in a second one. SelectGive is handled the same way.
  if (Present(row, "RandomEvent"))
    event.RandomEvent = CellOf(row, "RandomEvent", JsonReader::ProcessMoreArrayToIntsArray);
  event.SelectStr = IfPresent(row, "SelectStr", JsonReader::ProcessMoreArrayToStr);
  event.SelectEvent = IfPresent(row, "SelectEvent", JsonReader::ProcessMoreArrayToInt);
  event.SelectType = IfPresent(row, "SelectType", JsonReader::ProcessMoreArrayToInt);
  if (Present(row, "SelectGive")) event.SelectGive = CellOf(row, "SelectGive", JsonReader::ProcessMoreArrayToIntsArray);
  return event;
}

// One town event file. A row that fails is logged (its JSON text, at warning level, with its
// place open) and left out; a first-event entry it made stays.
ByKey<TownSenceEvent> ReadEvents(const TableFile& file) {
  ByKey<TownSenceEvent> events;
  // Lowest keys seen in this file only. With keys 12, 10, 11 for one place, 12 is stored, 10
  // replaces it and 11 changes nothing. A later file with the same PlaceID starts afresh and
  // overwrites the shared entry.
  ByKey<int> first;
  for (std::size_t i = 0; i < file.RowCount(); ++i) {
    // Declared outside the try block so that the handler can still write out the row's JSON.
    std::optional<TableRow> row;
    try {
      row.emplace(file.Row(i));
      int placeId = row->Int("PlaceID");
      int key = row->Int("Key");
      if (const int* known = first.Find(placeId); known == nullptr || *known > key) {
        first.Set(placeId, key);
        JsonReader::TownFirstEvent.Set(placeId, key);
      }
      // A Key repeated within the file fails here, so the first event stays and the later row is
      // left out.
      row->AddTo(events, key, ReadEvent(*row, placeId));
    } catch (const TableError& e) {
      // Carries over the failing column, cell and reason, so the warning names the cause along
      // with the row's text.
      TablePlace place(e.Place(), e.Column(), e.Cell(), e.Reason() + "; the row is left out");
      TablePlace::Scope scope(place);
      engine::Log::Write(engine::LogType::Warning, row->Json().Dump());
    } catch (const engine::JsonError& e) {
      engine::Log::Write(engine::LogType::Warning, e.what());  // an element that is not a row object
    }
  }
  return events;
}

void ReadGoldUse(const TableRow& row) {
  GoldData::Use use;
  use.BuyPrice = row.Int("BuyPrice");
  use.SellPrice = row.Int("SellPrice");
  use.Favorability = CellOf(row, "Favorability", JsonReader::ProcessMoreArrayToInt);
  row.AddTo(JsonReader::GoldUseList, row.Int("Key"), std::move(use));
}

void ReadAbyssLevel(const TableRow& row) {
  AbyssData::AbyssLevel level;
  level.Depth = row.TextOrEmpty("Depth");
  level.DepthNum = row.Int("DepthNum");
  level.Level = row.Int("Level");
  row.AddTo(JsonReader::AbyssLevelTables, row.Int("Key"), std::move(level));
}

// The layer an abyss file fills: n for "layer_n" with n from 1 to 9, none for the other files.
std::optional<int> LayerOf(const std::string& name) {
  static constexpr std::string_view kPrefix = "layer_";
  // Exactly one character may follow the prefix: "layer_3" gives 3, while "layer_10" is too long
  // and gives none.
  if (name.size() != kPrefix.size() + 1 || name.compare(0, kPrefix.size(), kPrefix) != 0) return std::nullopt;
  char digit = name.back();
  if (digit < '1' || digit > '9') return std::nullopt;
  return digit - '0';
}

void ReadLayerRow(const TableRow& row, std::vector<int>& levels) {
  int level = row.Int("Level");
  // Rows (Level 5, Key 501), (5, 502) and (6, 503) give the levels {5, 6} and the starts 5 to 501
  // and 6 to 503. The Key cell is read only when a level has no start yet.
  if (std::find(levels.begin(), levels.end(), level) == levels.end()) levels.push_back(level);
  if (!JsonReader::AbyssLevelStart.Contains(level)) JsonReader::AbyssLevelStart.Add(level, row.Int("Key"));
}

// Adds the attribute of a {Key, Value} object; an attribute given twice is malformed.
template <class V>
void AddPair(engine::OrderedMap<Battle::BattleAttr, V>& out, const engine::JsonValue& pair, V value) {
  Battle::BattleAttr attr = Battle::Base::Get(pair["Key"].ToInt());
  if (!out.TryAdd(attr, std::move(value)))
    throw CellError(fmt::format("{}: attribute {} is given twice", pair.Where(), EnumGroup::NameOf(attr)));
}

template <class PerRow>
void EachRow(const TableFile& file, PerRow perRow) {
  // The row is a temporary that lasts for one call, so the callback must not keep a reference to
  // it.
  for (std::size_t i = 0; i < file.RowCount(); ++i) perRow(file.Row(i));
}

}  // namespace

// As there is no report to collect failures, a table error that reaches the guard ends the load.
// Bad rows in town event files are still only logged and left out.
engine::Task<bool> JsonReader::InitData() { return InitData(TableFailures{}); }

// The failure policy is passed by value, so each coroutine holds its own copy while it is
// suspended.
engine::Task<bool> JsonReader::InitData(TableFailures failures) {
  Progress("初始化旧版游戏数据... (1/4)", 5);
  co_await LoadNpc(failures);
  co_await engine::Delay(kWaitMs);
  Progress("初始化旧版游戏数据... (2/4)", 10);
  co_await LoadTownEvent(failures);
  co_await engine::Delay(kWaitMs);
  Progress("初始化旧版游戏数据... (3/4)", 15);
  co_await LoadNumerical(failures);
  co_await engine::Delay(kWaitMs);
  co_await LoadAbyss(failures);
  co_await engine::Delay(kWaitMs);
  Progress("初始化旧版游戏数据... (4/4)", 20);
  co_await engine::Delay(kWaitMs);
  // Must come after LoadNumerical, which fills AbyssLevelTables. Rows with keys 1 and 2 that both
  // have Level 4 give 4 the list {1, 2}.
  for (const auto& [key, row] : AbyssLevelTables) AbyssLevelInfoTables[row.Level].push_back(key);
  co_return true;
}

engine::Task<bool> JsonReader::LoadNpc(TableFailures failures) {
  ReadTable(failures, "Json/place/npc", [](const TableFile& file) {
    EachRow(file, [](const TableRow& row) {
      int scene = row.Int("SenceID");
      if (!SencePlace.Contains(scene)) SencePlace.Add(scene, {});
      // Qualified because inside this class the plain name means the dictionary, not the record
      // type.
      Data::PlaceTable place;
      place.Name = row.TextOrEmpty("Name");
      place.SenceID = scene;
      place.Type = TypeOf(row);
      place.Content = row.TextOrEmpty("Content");
      // Figure is 0 when the row names none.
      place.Figure = Present(row, "Figure") ? row.Int("Figure") : 0;
      if (Present(row, "Unlock")) place.Unlock = CellOf(row, "Unlock", ProcessMoreArrayToIntArray);
      int key = row.Int("Key");
      row.AddTo(PlaceTable, key, std::move(place));
      // Recorded only after AddTo has accepted the key, so a row with a repeated Key doesn't enter
      // the scene's list.
      SencePlace.At(scene).push_back(key);
    });
  });
  co_return true;
}

engine::Task<bool> JsonReader::LoadTownEvent(TableFailures failures) {
  for (const auto& [name, baseId] : GlobalData::TownList) {
    // The file name selects the row format: "day" and "ConditionEvt" have their own, and the rest
    // are event files stored under their base id. A base id may be filled only once.
    ReadTable(failures, "Json/Town/" + name, [&name = name, baseId = baseId](const TableFile& file) {
      if (name == "day")
        EachRow(file, ReadDay);
      else if (name == "ConditionEvt")
        EachRow(file, ReadCondition);
      else if (!TownEventTable.TryAdd(baseId, ReadEvents(file)))
        throw std::runtime_error(fmt::format("{}: the events of scene {} are already loaded", file.Address(), baseId));
    });
    co_await engine::Delay(kWaitMs);
  }
  co_return true;
}

engine::Task<bool> JsonReader::LoadNumerical(TableFailures failures) {
  // Files are recognised by their position in this list, not by name, so reordering
  // NumericalFileList would send the wrong file to a row reader.
  const auto& files = GlobalData::NumericalFileList;
  for (const std::string& name : files) {
    // The other five files are only checked to be tables; nothing of them is kept.
    ReadTable(failures, "Json/Numerical/" + name, [&](const TableFile& file) {
      if (name == files[3])
        EachRow(file, ReadGoldUse);
      else if (name == files[5])
        EachRow(file, ReadAbyssLevel);
    });
    co_await engine::Delay(kWaitMs);
  }
  co_return true;
}

engine::Task<bool> JsonReader::LoadAbyss(TableFailures failures) {
  // "layer_n" fills layer n, and a missing one leaves its layer's list empty, so a gap never moves
  // the later layers. The files after the ninth are only checked to be tables.
  for (const std::string& name : GlobalData::AbyssList) {
    std::optional<int> layer = LayerOf(name);
    // Indexing creates the layer's list before the file is opened. The pointer stays usable during
    // the read because no layer is added to AbyssLevelGroup meanwhile.
    std::vector<int>* levels = layer ? &AbyssLevelGroup[*layer] : nullptr;
    ReadTable(failures, "Json/abyss/" + name, [levels](const TableFile& file) {
      // A null pointer marks a file that fills no layer, so its rows are not visited.
      if (levels) EachRow(file, [levels](const TableRow& row) { ReadLayerRow(row, *levels); });
    });
    co_await engine::Delay(kWaitMs);
  }
  co_return true;
}

// A dictionary added to this class must be cleared here as well, or its keys from one load would
// count as duplicates in the next.
void JsonReader::ClearForTests() {
  PlaceTable.Clear();
  DayTables.Clear();
  TownEventTable.Clear();
  TownFirstEvent.Clear();
  SencePlace.Clear();
  TownConditionTables.Clear();
  GoldUseList.Clear();
  AbyssLevelTables.Clear();
  AbyssLevelInfoTables.Clear();
  AbyssLevelStart.Clear();
  AbyssLevelGroup.Clear();
}

// Splits at bars, as in "3|5". ProcessMoreArrayToIntArray below differs by only a few letters but
// splits at commas, so the two can't be swapped.
std::vector<int> JsonReader::ProcessMoreArrayToInt(const Text& cell) {
  return CellFormat::BarInts(cell, CellFormat::Warn::Split);
}

std::vector<std::string> JsonReader::ProcessMoreArrayToStr(const Text& cell) { return CellFormat::BarTexts(cell); }

std::optional<std::vector<std::vector<int>>> JsonReader::ProcessMoreArrayToIntsArray(const Text& cell) {
  return CellFormat::IntGroups(cell, CellFormat::Warn::Convert);
}

std::optional<std::vector<int>> JsonReader::ProcessMoreArrayToIntArray(const Text& cell) {
  return CellFormat::CommaInts(cell, CellFormat::Warn::Convert);
}

std::optional<std::vector<int>> JsonReader::ProcessMoreArrayToIntAndNull(const Text& cell) {
  // A no-value cell gives no list instead of an empty one, which lets DecPackBattleAttrKvs leave
  // the attribute out.
  if (!cell || CellFormat::IsNoValue(CellFormat::Clean(*cell))) return std::nullopt;
  return CellFormat::BarInts(cell, CellFormat::Warn::Silent);
}

engine::OrderedMap<Battle::BattleAttr, int> JsonReader::DecPackBattleAttrKv(const engine::JsonValue& pairs,
                                                                            int multiple) {
  engine::OrderedMap<Battle::BattleAttr, int> out;
  for (std::size_t i = 0; i < pairs.Size(); ++i) {
    engine::JsonValue pair = pairs.At(i);
    engine::JsonValue value = pair["Value"];
    // A pair without a value is skipped before its Key is looked at, so it neither sets the
    // attribute nor counts as a repeat.
    if (value.IsAbsent() || value.IsNull()) continue;
    // Rounds down after scaling, also below zero: with multiple 100, 0.25 gives 25 and -0.255
    // gives -26.
    double scaled = std::floor(value.ToDouble() * multiple);
    // Converting an out-of-range double to int is undefined, so the range is tested first. The
    // negated form also rejects NaN, for which both comparisons are false.
    if (!(scaled >= std::numeric_limits<int>::min() && scaled <= std::numeric_limits<int>::max()))
      throw CellError(fmt::format("{}: {} times {} is out of the integer range", value.Where(), value.Dump(), multiple));
    AddPair(out, pair, static_cast<int>(scaled));
  }
  return out;
}

engine::OrderedMap<Battle::BattleAttr, std::vector<int>> JsonReader::DecPackBattleAttrKvs(
    const engine::JsonValue& pairs) {
  engine::OrderedMap<Battle::BattleAttr, std::vector<int>> out;
  for (std::size_t i = 0; i < pairs.Size(); ++i) {
    engine::JsonValue pair = pairs.At(i);
    // Only a pair with a list reaches AddPair, where an attribute given twice throws.
    if (auto list = ProcessMoreArrayToIntAndNull(pair["Value"].ToText())) AddPair(out, pair, std::move(*list));
  }
  return out;
}

std::pair<bool, std::vector<ConditionGroup>> JsonReader::ProcessCondition(const Text& cell) {
  return CellFormat::ParseCondition(cell);
}

}  // namespace Data
