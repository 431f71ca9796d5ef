#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/json/JsonValue.h"
#include "engine/tasks/Task.h"
#include "game/battle/BattleAttr.h"
#include "game/data/AbyssData.h"
#include "game/data/Condition.h"
#include "game/data/ConditionGroup.h"
#include "game/data/DayTable.h"
#include "game/data/GoldUse.h"
#include "game/data/PlaceTable.h"
#include "game/data/TableFailures.h"
#include "game/data/TownSenceEvent.h"

namespace Data {

// The holder of the old-format tables (under "Json/"): process-wide dictionaries that enumerate
// in row order, filled once at start-up by InitData (the town's scene and person rows, the town
// event files, the day energy limits, the town conditions, the numerical files and the abyss layer
// files), and their cell functions.
//
// A cell arrives as the JSON reader's text of a property (no value for an absent property or a
// JSON null). Unlike the new-format reader, most functions here log a warning for a no-value cell.
// A malformed cell throws CellError (or engine::JsonError for a value that does not convert); the
// loaders turn it into a TableError naming the table, row, column and cell. A missing table is
// logged and skipped; a town event row that fails is logged and left out; any other failure ends
// the load (see TableFailures).
class JsonReader {
 public:
  using Text = std::optional<std::string>;
  template <class V>
  using ByKey = engine::OrderedMap<int, V>;

  JsonReader() = delete;

  static constexpr const char* Tag = "JsonReader";

  // Scene and person rows by Key ("Json/place/npc").
  static ByKey<Data::PlaceTable> PlaceTable;
  // Each day's energy row by day ("Json/Town/day").
  static ByKey<DayTable> DayTables;
  // Town events: scene base id of the file (1000, 1100, 1200, 1300) to event Key to event.
  static ByKey<ByKey<TownSenceEvent>> TownEventTable;
  // PlaceID to the smallest event Key of that place in the last file that has it.
  static ByKey<int> TownFirstEvent;
  // Scene id to the Keys of its scene rows, in file order.
  static ByKey<std::vector<int>> SencePlace;
  // Town conditions by Key ("Json/Town/ConditionEvt").
  static ByKey<Condition> TownConditionTables;
  // Price rows by item quality ("Json/Numerical/Gold_use").
  static ByKey<GoldData::Use> GoldUseList;
  // Abyss-level rows by Key ("Json/Numerical/abyss_level").
  static ByKey<AbyssData::AbyssLevel> AbyssLevelTables;
  // Level value to the AbyssLevelTables Keys with that level, in table order.
  static ByKey<std::vector<int>> AbyssLevelInfoTables;
  // Level value to the Key of the first abyss layer row with that level.
  static ByKey<int> AbyssLevelStart;
  // Layer 1 to 9 to the distinct level values of its layer file, in first-seen order. Every layer
  // has a list once the abyss files are loaded; a layer whose file is missing or has no rows has
  // an empty one.
  static ByKey<std::vector<int>> AbyssLevelGroup;

  // Loads every old-format table, reporting progress as Event::Sys::UpdateLoadingStatus from 5 to
  // 20 percent. Completes with true; a table that fails ends it with that error, or, with a report
  // in `failures`, is reported while the other tables still load.
  static engine::Task<bool> InitData();
  static engine::Task<bool> InitData(TableFailures failures);
  // The loaders InitData runs; each completes with true, also when a table is missing.
  static engine::Task<bool> LoadNpc(TableFailures failures = {});
  static engine::Task<bool> LoadTownEvent(TableFailures failures = {});
  static engine::Task<bool> LoadNumerical(TableFailures failures = {});
  static engine::Task<bool> LoadAbyss(TableFailures failures = {});

  // Empties every dictionary, so that a test can load again.
  static void ClearForTests();

  // Bar list of integers, empty pieces skipped; an absent cell gives an empty list, a no-value
  // cell an empty list and W1.
  static std::vector<int> ProcessMoreArrayToInt(const Text& cell);
  // Bar list of texts, empty pieces skipped; a no-value cell gives an empty list and W1.
  static std::vector<std::string> ProcessMoreArrayToStr(const Text& cell);
  // Bar list of comma groups of integers; no value and W2 for a no-value cell.
  static std::optional<std::vector<std::vector<int>>> ProcessMoreArrayToIntsArray(const Text& cell);
  // Comma list of integers; no value and W2 for a no-value cell.
  static std::optional<std::vector<int>> ProcessMoreArrayToIntArray(const Text& cell);
  // Bar list of integers, empty pieces skipped; no value for an absent or no-value cell.
  static std::optional<std::vector<int>> ProcessMoreArrayToIntAndNull(const Text& cell);
  // {Key, Value} objects: attribute by number, value floor(Value times multiple).
  static engine::OrderedMap<Battle::BattleAttr, int> DecPackBattleAttrKv(const engine::JsonValue& pairs, int multiple);
  // {Key, Value} objects whose Value is a bar list of integers: attribute by number to the list.
  static engine::OrderedMap<Battle::BattleAttr, std::vector<int>> DecPackBattleAttrKvs(const engine::JsonValue& pairs);
  // A condition expression: (any-flag, terms).
  static std::pair<bool, std::vector<ConditionGroup>> ProcessCondition(const Text& cell);
};

}  // namespace Data
