#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/json/JsonValue.h"
#include "game/battle/BattleAttr.h"
#include "game/data/ConditionGroup.h"

namespace Data {

// The holder of the old-format tables (under "Json/") and their cell functions. A cell arrives as
// the JSON reader's text of a property (no value for an absent property or a JSON null). Unlike
// the new-format reader, most functions here log a warning for a no-value cell. A malformed cell
// throws CellError (or engine::JsonError for a value that does not convert).
class JsonReader {
 public:
  using Text = std::optional<std::string>;

  JsonReader() = delete;

  static constexpr const char* Tag = "JsonReader";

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
