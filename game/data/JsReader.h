#pragma once
#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/json/JsonValue.h"
#include "game/battle/BattleAttr.h"
#include "game/data/BuffTable.h"
#include "game/data/ConditionGroup.h"
#include "game/data/RoleFigure.h"

namespace Sys {

// The holder of the new-format tables (under "JsonL2/"): process-wide dictionaries keyed by each
// table's key column, enumerating in row order, and the cell functions that turn the tables' cell
// texts into typed values. A cell arrives as the JSON reader's text of a property (no value for an
// absent property or a JSON null). A malformed cell throws Data::CellError (or engine::JsonError
// for a row's column that does not convert), which ends the load of its table.
class JsReader {
 public:
  using Text = std::optional<std::string>;
  using AttrValues = engine::OrderedMap<Battle::BattleAttr, double>;

  JsReader() = delete;

  static constexpr const char* Tag = "JsReader";

  // Roles by role id; gift cells and district places find roles here by name.
  static engine::OrderedMap<int, Data::RoleData::Figure> RoleFigureList;
  // Buffs by buff id; food and enemy buff cells find buffs here by name.
  static engine::OrderedMap<int, Data::BuffTable> BuffTableList;

  // Bar list of integers, empty pieces skipped; absent or no-value cells give an empty list.
  static std::vector<int> ProcessMoreArrayToInt(const Text& cell);
  // Bar list of texts, empty pieces skipped; a no-value cell gives an empty list and a warning.
  static std::vector<std::string> ProcessMoreArrayToStr(const Text& cell);
  // Comma list of texts, empty pieces kept; no value for a no-value cell.
  static std::optional<std::vector<std::string>> ProcessMoreArrayToStrings(const Text& cell);
  // Comma list of integers; no value for a no-value cell.
  static std::optional<std::vector<int>> ProcessMoreArrayToInts(const Text& cell);
  // Comma list of decimals as whole percent (0.5 gives 50, truncated); no value for a no-value cell.
  static std::optional<std::vector<int>> ProcessMoreArrayTo2Ints(const Text& cell);
  // Bar list of comma groups of integers; no value for a no-value cell.
  static std::optional<std::vector<std::vector<int>>> ProcessMoreArrayToIntsArray(const Text& cell);
  // Gift extra favour: bar list of "partner,value" pairs, the partner a role id or a role name.
  static engine::OrderedMap<int, int> ProcessGiftMoreValue(const Text& cell);
  // A favour-tier bonus: one "display name,value" pair, or an empty map.
  static AttrValues ProcessRoleAttr(const Text& cell);
  // Enemy attack buffs: a numeric text is a buff id, a name is looked up and gives 0 when unknown.
  static std::vector<int> ProcessBuffs(const std::optional<std::vector<std::string>>& texts);
  // Food buffs: buff names looked up; a name that matches no buff adds nothing.
  static std::vector<int> ProcessBuffGroup(const std::optional<std::vector<std::string>>& texts);
  // {id, chance} per position, or nothing when the lists differ in length or are empty.
  static std::vector<std::array<int, 2>> ProcessBuffProbability(const std::vector<int>& ids,
                                                                const std::vector<int>& chances);
  // The attribute-named columns of a row, in file order, values floored.
  static AttrValues DecPackBattleAttrKv(const engine::JsonValue& row);
  // The attribute-named columns of a row that are among `allowed`, values as they are.
  static AttrValues DecPackBattleAttrKv(const engine::JsonValue& row, std::span<const Battle::BattleAttr> allowed);
  // A condition expression: (any-flag, terms).
  static std::pair<bool, std::vector<Data::ConditionGroup>> ProcessCondition(const Text& cell);
};

}  // namespace Sys
