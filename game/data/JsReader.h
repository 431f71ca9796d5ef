#pragma once
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/json/JsonValue.h"
#include "engine/tasks/Task.h"
#include "game/battle/BattleAttr.h"
#include "game/data/AchTable.h"
#include "game/data/BuffTable.h"
#include "game/data/ConditionGroup.h"
#include "game/data/EnumGroup.h"
#include "game/data/GoldGift.h"
#include "game/data/ItemData.h"
#include "game/data/PlaceData.h"
#include "game/data/RoleEnemy.h"
#include "game/data/RoleFigure.h"
#include "game/data/TableFailures.h"
#include "game/data/TalentData.h"
#include "game/data/TimeTable.h"

namespace Sys {

// The holder of the new-format tables (under "JsonL2/"): process-wide dictionaries keyed by each
// table's key column (or by row number from 1 for the counted economy tables), enumerating in row
// order, which readers rely on; the loading driver and its twenty-four loaders, which fill them
// once at start-up; and the cell functions that turn the tables' cell texts into typed values.
//
// A cell arrives as the JSON reader's text of a property (no value for an absent property or a
// JSON null). A malformed cell throws Data::CellError; inside a loader it comes out as a
// Data::TableError naming the asset, the row, its Key, the column and the cell, and ends the load
// (or only that table's, see Data::TableFailures). A missing table is logged as
// "[JsReader] <address> 表不存在!" and skipped.
class JsReader {
 public:
  using Text = std::optional<std::string>;
  using AttrValues = engine::OrderedMap<Battle::BattleAttr, double>;
  // Ids of one table by quality (or tier), in file order; a quality without rows has no entry.
  using IdsByQuality = engine::OrderedMap<int, std::vector<int>>;
  using PlaceTable = engine::OrderedMap<int, Data::PlaceData::Place>;

  JsReader() = delete;

  static constexpr const char* Tag = "JsReader";

  // Roles by role id; gift cells and district places find roles here by name.
  static engine::OrderedMap<int, Data::RoleData::Figure> RoleFigureList;
  static engine::OrderedMap<int, Data::RoleData::Enemy> RoleEnemyList;
  static engine::OrderedMap<int, Data::TalentData::Table> TalentTableList;
  // Talent ids by tier.
  static IdsByQuality TalentLevelTableList;
  static engine::OrderedMap<int, Data::AchTable> AchTable;
  // Buffs by buff id; food and enemy buff cells find buffs here by name.
  static engine::OrderedMap<int, Data::BuffTable> BuffTableList;
  static engine::OrderedMap<int, Data::ItemData::ItemTable> ItemTables;
  static engine::OrderedMap<int, Data::ItemData::FoodTable> FoodTables;
  static engine::OrderedMap<int, Data::ItemData::GiftTable> GiftTables;
  static engine::OrderedMap<int, Data::ItemData::EquipTable> EquipTables;
  static IdsByQuality QualityItem;
  static IdsByQuality QualityFood;
  static IdsByQuality QualityGift;
  static IdsByQuality QualityEquip;
  // The story cards of each district by card Key; the five district maps always exist.
  static engine::OrderedMap<EnumGroup::TownPlace, PlaceTable> AllPlaceTables;
  // Abyss layers by layer number.
  static engine::OrderedMap<int, Data::ItemData::Location> LocationTableList;
  // Redeem codes, compared character by character.
  static engine::OrderedMap<std::string, Data::GoldData::Gift> GiftCodeTables;
  // Curse value drained per exploration step, by abyss layer.
  static engine::OrderedMap<int, int> CvDel;
  // Row 1 to 10: the weights of qualities 1 to 5 (read by position).
  static engine::OrderedMap<int, std::array<int, 5>> DropProbabilityList;
  // Row 1 to 10 (abyss layer): gold, and return power, for a normal fight and a boss fight.
  static engine::OrderedMap<int, std::array<int, 2>> BattleGold;
  static engine::OrderedMap<int, std::array<int, 2>> BattleGoPower;
  // By row Key: the weights of qualities 1 to 5 (read by position).
  static engine::OrderedMap<int, std::array<float, 5>> ColosseumDropProbabilityList;
  // Row 1 to 5 (quality): loot sale price, gift price, food price.
  static engine::OrderedMap<int, int> SellItem;
  static engine::OrderedMap<int, int> BuyGift;
  static engine::OrderedMap<int, int> BuyFood;
  // Row 1 to 6 (equipment quality): refining progress needed, and gold price, by refining count 0
  // to 5.
  static engine::OrderedMap<int, std::array<int, 6>> RefinedValueList;
  static engine::OrderedMap<int, std::array<int, 6>> RefinedPriceList;
  // Endings by ending id, day texts by day.
  static engine::OrderedMap<int, Data::TimeTable> EndTimeTables;
  static engine::OrderedMap<int, Data::TimeTable> DayTables;

  // Loads every table in six groups, telling the loading window each group's caption and percent
  // (20 to 70) and pausing after every loader. Completes with true; a malformed table ends it with
  // that table's error, leaving what was read before, or, with a report in `failures`, is reported
  // while the other tables still load.
  static engine::Task<bool> InitData();
  static engine::Task<bool> InitData(Data::TableFailures failures);

  // The loaders: true when the table was read, false when its asset is missing.
  static engine::Task<bool> LoadRole();
  static engine::Task<bool> LoadEnemy();
  static engine::Task<bool> LoadTalent();
  static engine::Task<bool> LoadAch();
  static engine::Task<bool> LoadBuff();
  static engine::Task<bool> LoadGuWu();
  static engine::Task<bool> LoadEquip();
  static engine::Task<bool> LoadFood();
  static engine::Task<bool> LoadGift();
  static engine::Task<bool> LoadClassResidential();
  static engine::Task<bool> LoadClassMark();
  static engine::Task<bool> LoadClassSquare();
  static engine::Task<bool> LoadClassSchool();
  static engine::Task<bool> LoadClassAssociation();
  static engine::Task<bool> LoadLocation();
  static engine::Task<bool> LoadLiBaoMa();
  static engine::Task<bool> LoadZuZhou();
  static engine::Task<bool> LoadProbability();
  static engine::Task<bool> LoadColosseumProbability();
  static engine::Task<bool> LoadBattleGold();
  static engine::Task<bool> LoadPrice();
  static engine::Task<bool> LoadRefinedValue();
  static engine::Task<bool> LoadDay();
  static engine::Task<bool> LoadTask();

  // Test support only: empties every dictionary, leaving the five (empty) district maps.
  static void ClearForTests();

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

 private:
  // One district's cards from its table.
  static bool LoadPlaces(const std::string& address, EnumGroup::TownPlace district);
  // The key of the first entry, in load order, whose Name is the text.
  template <class Table>
  static std::optional<int> FirstNamed(const Table& table, std::string_view name) {
    for (const auto& [key, row] : table)
      if (row.Name == name) return key;
    return std::nullopt;
  }
};

}  // namespace Sys
