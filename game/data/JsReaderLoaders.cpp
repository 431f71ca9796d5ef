// Sys::JsReader, continued: the loading driver and the twenty-four table loaders. Every loader
// reads its table's rows in file order into its dictionaries; a missing table is logged and
// leaves them empty; a malformed cell or a key given twice ends the load with a Data::TableError.
#include <array>
#include <climits>
#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/tasks/Wait.h"
#include "game/data/CellError.h"
#include "game/data/CellFormat.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/data/TableFile.h"
#include "game/events/EventManager.h"
#include "game/events/SysEvents.h"

namespace Sys {

using Data::CellFormat;
using Data::TableRow;
using P = EnumGroup::TownPlace;

namespace {

using Loader = engine::Task<bool> (*)();

// One step of the loading window: its caption and percent are shown once, then its loaders run in
// list order with a pause of waitMs after each.
struct Group {
  const char* caption;
  int percent;
  double waitMs;
  std::vector<Loader> loaders;
};

void Progress(const char* caption, int percent) {
  Event::Sys::UpdateLoadingStatus status;
  status.Str = caption;
  status.Per = percent;
  EventManager::Broadcast(status);
}

// The callback decides how far reading goes. One that returns nothing sees each row, while one
// that returns bool ends the table early with false, which is how the counted economy tables stop.
template <class PerRow>
bool Rows(const std::string& address, PerRow&& perRow) {
  return Data::TableFile::EachRow(JsReader::Tag, address, std::forward<PerRow>(perRow));
}

// The cells <prefix>1 to <prefix>N of a row, as integers or floats.
template <class T, std::size_t N>
std::array<T, N> Numbered(const TableRow& row, char prefix) {
  // Column numbers start at 1 and array positions at 0, so prefix 'L' with N = 5 reads L1 to L5
  // into positions 0 to 4. Readers index by position, so a shift here would move each weight or
  // price to its neighbour.
  std::array<T, N> out{};
  for (std::size_t i = 0; i < N; ++i) {
    std::string column = fmt::format("{}{}", prefix, i + 1);
    if constexpr (std::is_same_v<T, float>)
      out[i] = row.Float(column);
    else
      out[i] = row.Int(column);
  }
  return out;
}

// The columns every goods table has: quality, name, description and picture.
template <class Goods>
Goods ReadGoods(const TableRow& row, const char* iconColumn) {
  // The picture column is a parameter because the goods tables don't agree on its name: guwu and
  // equip use Path, food and gift use Icon. The caller fills in the fields of its own kind
  // afterwards.
  Goods goods;
  goods.Quality = row.Int("Quality");
  goods.Name = row.TextOrEmpty("Name");
  goods.Desc = row.TextOrEmpty("Desc");
  goods.Icon = row.TextOrEmpty(iconColumn);
  return goods;
}

// Adds a row's record under its key, then the key to the list of the record's quality (created
// at the first record of that quality).
template <class Table, class Record>
void AddByQuality(const TableRow& row, Table& table, JsReader::IdsByQuality& byQuality, int key, Record record) {
  // The quality is copied out first because the next line moves the record away.
  int quality = record.Quality;
  // Adding to the table comes before the list: a key given twice fails here, so the quality list
  // never receives an id twice or an id without a record.
  row.AddTo(table, key, std::move(record));
  byQuality[quality].push_back(key);
}

// The counted tables stop at the first row whose first cell is absent or empty.
bool Blank(const TableRow& row, std::string_view column) {
  auto text = row.Text(column);
  return !text || text->empty();
}

}  // namespace

// Without a report in the failures object, the first malformed table ends the whole load with its
// error.
engine::Task<bool> JsReader::InitData() { return InitData(Data::TableFailures{}); }

// Runs the groups strictly one after another, because later tables look up names in earlier ones.
// Gifts and district cards search the roles of group 1, and food searches the buffs loaded earlier
// in group 2. Moving a loader ahead of the table it searches raises no error; the names simply
// stop matching.
engine::Task<bool> JsReader::InitData(Data::TableFailures failures) {
  // Built once, at the first call. The pauses add up to 810 ms of waiting at least: 2 x 50, then
  // 7, 6, 7 and 2 loaders at 30 each, and the closing 50.
  static const Group groups[] = {
      {"初始化新版游戏数据... (1/6)", 20, 50, {LoadRole, LoadEnemy}},
      {"初始化新版游戏数据... (2/6)", 30, 30, {LoadTalent, LoadAch, LoadBuff, LoadGuWu, LoadEquip, LoadFood, LoadGift}},
      {"初始化新版游戏数据... (3/6)", 40, 30,
       {LoadClassResidential, LoadClassMark, LoadClassSquare, LoadClassSchool, LoadClassAssociation, LoadLocation}},
      {"初始化新版游戏数据... (4/6)", 50, 30,
       {LoadLiBaoMa, LoadZuZhou, LoadProbability, LoadColosseumProbability, LoadBattleGold, LoadPrice,
        LoadRefinedValue}},
      {"初始化新版游戏数据... (5/6)", 60, 30, {LoadDay, LoadTask}},
  };
  for (const Group& group : groups) {
    Progress(group.caption, group.percent);
    for (Loader load : group.loaders) {
      // The try block wraps one loader rather than the group, so a reported failure costs that
      // table only and the next loader still runs. With no report to write to, the handler lets
      // the error out and ends the load.
      try {
        co_await load();  // a missing table has been logged; the rest still loads
      } catch (const std::exception& e) {
        failures.Failed(e);
      }
      // The pause stands after the handler because a coroutine can't await inside a catch block.
      // It also runs after a missing or failed table.
      co_await engine::Delay(group.waitMs);
    }
  }
  // The sixth step has no loaders; it only moves the window on to 70 percent before the task
  // completes.
  Progress("初始化新版游戏数据... (6/6)", 70);
  co_await engine::Delay(50);
  co_return true;
}

// --- Roles, enemies, talents, achievements, buffs ---

engine::Task<bool> JsReader::LoadRole() {
  // Each row is built in a local record and added as the last step, so a malformed cell leaves no
  // half-filled role behind. The other record loaders keep the same order.
  co_return Rows("JsonL2/Character/role", [](const TableRow& row) {
    // The lambda picks the one-argument overload; the bare name of an overloaded function could
    // not be passed to ReadRow.
    AttrValues attrs = row.ReadRow([](const engine::JsonValue& json) { return DecPackBattleAttrKv(json); });
    int key = row.Int("Key");
    Data::RoleData::Figure role;
    role.Name = row.TextOrEmpty("Name");
    role.Character = row.TextOrEmpty("Character");
    // One map is pushed for each favour tier, even an empty one, so Buff[0] is always L1 and
    // Buff[2] is always L3.
    for (const char* column : {"L1", "L2", "L3"}) role.Buff.push_back(row.Read(column, ProcessRoleAttr));
    role.Data.Init(attrs);
    role.Icon = row.TextOrEmpty("Path");
    role.AbilityDesc = row.TextOrEmpty("Ability");
    role.FigureDesc = row.TextOrEmpty("Desc");
    row.AddTo(RoleFigureList, key, std::move(role));
  });
}

engine::Task<bool> JsReader::LoadEnemy() {
  co_return Rows("JsonL2/Character/enemy", [](const TableRow& row) {
    AttrValues attrs = row.ReadRow([](const engine::JsonValue& json) { return DecPackBattleAttrKv(json); });
    // Buff names resolve against the buff table, which loads after this one: only ids name a buff.
    std::vector<int> buffs = ProcessBuffs(row.Read("AttackBuff", ProcessMoreArrayToStrings));
    // Chances belong to buffs by position, although the two cells are written differently:
    // AttackBuff is a comma list and BuffProbability a bar list. Cells "3,5" and "20|50" give {3,
    // 20} and {5, 50}.
    std::vector<int> chances = row.Read("BuffProbability", ProcessMoreArrayToInt);
    int key = row.Int("Key");
    Data::RoleData::Enemy enemy;
    enemy.Name = row.TextOrEmpty("Name");
    enemy.Data.Init(attrs);
    enemy.Drop = row.Read("Drop", ProcessMoreArrayToInt);
    enemy.DropProbability = row.Read("DropProbability", ProcessMoreArrayToInt);
    enemy.Icon = row.TextOrEmpty("Icon");
    // An unknown buff name has become id 0 rather than being dropped, which keeps the positions
    // aligned for this pairing. Lists of different lengths give the enemy no attack buffs at all.
    enemy.AttackBuff = ProcessBuffProbability(buffs, chances);
    row.AddTo(RoleEnemyList, key, std::move(enemy));
  });
}

engine::Task<bool> JsReader::LoadTalent() {
  co_return Rows("JsonL2/goods/talent", [](const TableRow& row) {
    int key = row.Int("Key");
    Data::TalentData::Table talent;
    talent.Name = row.TextOrEmpty("Name");
    talent.Quality = row.Int("Quality");
    talent.Description = row.TextOrEmpty("Desc");
    // Fills both talent dictionaries in one step; the Quality column serves as the tier in
    // TalentLevelTableList.
    AddByQuality(row, TalentTableList, TalentLevelTableList, key, std::move(talent));
  });
}

engine::Task<bool> JsReader::LoadAch() {
  co_return Rows("JsonL2/goods/ach", [](const TableRow& row) {
    int key = row.Int("Key");
    Data::AchTable ach;
    ach.Name = row.TextOrEmpty("Name");
    ach.Point = row.Int("Point");
    ach.Description = row.TextOrEmpty("Desc");
    ach.Reward = row.Int("Reward");
    row.AddTo(AchTable, key, std::move(ach));
  });
}

engine::Task<bool> JsReader::LoadBuff() {
  co_return Rows("JsonL2/goods/buff", [](const TableRow& row) {
    Data::BuffTable buff;
    buff.Attr = row.Read("Attr", CellFormat::AttrByNumberOrName);
    int key = row.Int("Key");
    buff.Name = row.TextOrEmpty("Name");
    buff.Quality = row.Int("Quality");
    buff.Type = row.Int("Type");
    buff.Value = row.Double("Value");
    buff.Duration = row.Int("Duration");
    row.AddTo(BuffTableList, key, std::move(buff));
  });
}

// --- Goods ---

engine::Task<bool> JsReader::LoadGuWu() {
  co_return Rows("JsonL2/goods/guwu", [](const TableRow& row) {
    int key = row.Int("Key");
    auto item = ReadGoods<Data::ItemData::ItemTable>(row, "Path");
    item.RefinedValue = row.Read("RefinedValue", CellFormat::IntOrZero);
    AddByQuality(row, ItemTables, QualityItem, key, std::move(item));
  });
}

engine::Task<bool> JsReader::LoadEquip() {
  co_return Rows("JsonL2/goods/equip", [](const TableRow& row) {
    int key = row.Int("Key");
    auto equip = ReadGoods<Data::ItemData::EquipTable>(row, "Path");
    // Checked before anything is stored, so a quality that GlobalData refuses fails the row at its
    // Quality cell and never reaches QualityEquip.
    if (auto problem = Data::GlobalData::EquipQualityProblem(equip.Quality))
      row.Fail("Quality", row.ShownText("Quality"), *problem);
    equip.EquipType = row.Int("EquipType");
    // The same row is scanned twice with different attribute sets: EquipReadAttrs gives the item's
    // own attributes and EquipRefinedReadAttrs those for refining. An attribute column in neither
    // set is ignored.
    equip.AttrList = row.ReadRow(
        [](const engine::JsonValue& json) { return DecPackBattleAttrKv(json, Data::GlobalData::EquipReadAttrs); });
    equip.Refined = row.ReadRow([](const engine::JsonValue& json) {
      return DecPackBattleAttrKv(json, Data::GlobalData::EquipRefinedReadAttrs);
    });
    equip.Price = row.Read("Price", ProcessMoreArrayToInt);
    AddByQuality(row, EquipTables, QualityEquip, key, std::move(equip));
  });
}

engine::Task<bool> JsReader::LoadFood() {
  co_return Rows("JsonL2/goods/food", [](const TableRow& row) {
    int key = row.Int("Key");
    auto food = ReadGoods<Data::ItemData::FoodTable>(row, "Icon");  // this table's picture column
    food.Hp = row.Read("HP", CellFormat::IntOrZero);
    food.Cv = row.Read("CV", CellFormat::IntOrZero);
    // Names are looked up in BuffTableList, so LoadBuff must have run. A name that matches no buff
    // is dropped, which can make the list shorter than the cell.
    food.GetBuff = ProcessBuffGroup(row.Read("GetBuff", ProcessMoreArrayToStrings));
    food.ClearBuff = ProcessBuffGroup(row.Read("ClearBuff", ProcessMoreArrayToStrings));
    AddByQuality(row, FoodTables, QualityFood, key, std::move(food));
  });
}

engine::Task<bool> JsReader::LoadGift() {
  co_return Rows("JsonL2/goods/gift", [](const TableRow& row) {
    int key = row.Int("Key");
    auto gift = ReadGoods<Data::ItemData::GiftTable>(row, "Icon");
    gift.Value = row.Int("Value");
    // Partners may be written as role names, which are looked up in RoleFigureList; LoadRole must
    // have run before this.
    gift.MoreValue = row.Read("MoreValue", ProcessGiftMoreValue);
    AddByQuality(row, GiftTables, QualityGift, key, std::move(gift));
  });
}

// --- Town districts and abyss layers ---

bool JsReader::LoadPlaces(const std::string& address, EnumGroup::TownPlace district) {
  // The district's map must already exist, as At doesn't create it. The row callback then adds
  // straight into that map.
  PlaceTable& places = AllPlaceTables.At(district);
  return Rows(address, [&places](const TableRow& row) {
    Data::PlaceData::Place place;
    // Kept optional so that a card without a name skips the role search and gets Figure 0, the
    // same value as a name that matches no role.
    std::optional<std::string> name = row.Text("Name");
    // A card named like a role is that role's person card.
    place.Figure = name ? FirstNamed(RoleFigureList, *name).value_or(0) : 0;
    int key = row.Int("Key");
    place.Name = name.value_or(std::string());
    place.Context = row.TextOrEmpty("Context");
    // The tables write an unlock rule as a floating-point number (3.0); any other cell is no rule.
    place.Unlock = row.Cell("Unlock").IsFloat() ? row.Int("Unlock") : INT_MIN;
    place.Day = row.Read("Day", ProcessMoreArrayToInt);
    place.Path = row.TextOrEmpty("Path");
    row.AddTo(places, key, std::move(place));
  });
}

// The five district loaders differ only in address and target map. Card Keys need to be unique
// within one district, not across districts.
engine::Task<bool> JsReader::LoadClassResidential() { co_return LoadPlaces("JsonL2/Place/Residential", P::居民区); }
engine::Task<bool> JsReader::LoadClassMark() { co_return LoadPlaces("JsonL2/Place/mark", P::集市); }
engine::Task<bool> JsReader::LoadClassSquare() { co_return LoadPlaces("JsonL2/Place/square", P::广场); }
engine::Task<bool> JsReader::LoadClassSchool() { co_return LoadPlaces("JsonL2/Place/School", P::学校); }
engine::Task<bool> JsReader::LoadClassAssociation() { co_return LoadPlaces("JsonL2/Place/association", P::探窟协会); }

engine::Task<bool> JsReader::LoadLocation() {
  co_return Rows("JsonL2/Place/location", [](const TableRow& row) {
    int key = row.Int("Key");
    Data::ItemData::Location layer;
    layer.Name = row.TextOrEmpty("Name");
    layer.Display = row.TextOrEmpty("Icon");
    layer.Background = row.TextOrEmpty("Background");
    layer.Depth = row.Int("Depth");
    row.AddTo(LocationTableList, key, std::move(layer));
  });
}

// --- Economy ---

engine::Task<bool> JsReader::LoadLiBaoMa() {
  co_return Rows("JsonL2/economy/libaoma", [](const TableRow& row) {
    // The first row of a code wins; a row without a code is no code.
    std::string code = row.TextOrEmpty("Code");
    // Tested before the other cells are read, so nothing else in a repeated or codeless row can
    // fail the load. This is also why the plain Add below can't meet an existing code.
    if (GiftCodeTables.Contains(code) || code.empty()) return;
    Data::GoldData::Gift gift;
    gift.Key = row.Int("Key");
    // The check runs inside Read so that its error is reported with the row and the Value column.
    // A cell "4,2|7,1" gives {4, 2} and {7, 1}; a lone "4" fails, because redeeming would look for
    // an amount that isn't there.
    gift.GiveItem = row.Read("Value", [](const Text& cell) {
      // A reward cell without value grants nothing; redeeming walks the groups as {id, amount}.
      auto groups = ProcessMoreArrayToIntsArray(cell).value_or(std::vector<std::vector<int>>{});
      for (const auto& group : groups)
        if (group.size() < 2) throw Data::CellError("a reward group needs an item id and an amount");
      return groups;
    });
    GiftCodeTables.Add(code, std::move(gift));
  });
}

engine::Task<bool> JsReader::LoadZuZhou() {
  co_return Rows("JsonL2/economy/zuzhou", [](const TableRow& row) {
    int layer = row.Int("Key");
    // Returns before CV is read, so the CV cell of a repeated layer is not checked either.
    if (CvDel.Contains(layer)) return;  // the first row of a layer wins
    CvDel.Add(layer, row.Int("CV"));
  });
}

engine::Task<bool> JsReader::LoadProbability() {
  // Entries are numbered by row position from 1, not by a Key cell, so reordering the file's rows
  // changes which layer or quality they stand for. The counter is captured by reference to carry
  // over from row to row.
  int n = 1;
  co_return Rows("JsonL2/economy/probability", [&n](const TableRow& row) {
    // n is the number the next entry would get: 11 means ten rows are in and the rest of the file
    // is ignored. A blank L1 ends the table sooner.
    if (n == 11 || Blank(row, "L1")) return false;
    DropProbabilityList.Add(n++, Numbered<int, 5>(row, 'L'));
    return true;
  });
}

engine::Task<bool> JsReader::LoadColosseumProbability() {
  co_return Rows("JsonL2/economy/guwu_guaji", [](const TableRow& row) {
    // Unlike the counted tables, this one has no upper limit and takes its key from the Key
    // column, so only a blank L1 ends it early.
    if (Blank(row, "L1")) return false;
    int key = row.Int("Key");
    row.AddTo(ColosseumDropProbabilityList, key, Numbered<float, 5>(row, 'L'));
    return true;
  });
}

engine::Task<bool> JsReader::LoadBattleGold() {
  int n = 1;
  co_return Rows("JsonL2/economy/gold_shenyuan", [&n](const TableRow& row) {
    // There is no blank-cell stop here: each of the first ten rows must hold all four numbers. A
    // shorter file simply gives fewer entries.
    if (n == 11) return false;
    // All four cells are read before either dictionary changes, so a malformed cell can't leave
    // BattleGold with a row that BattleGoPower lacks.
    std::array<int, 2> gold{row.Int("Battle"), row.Int("Boss")};
    std::array<int, 2> power{row.Int("BattleGoPower"), row.Int("BossGoPower")};
    BattleGold.Add(n, gold);
    BattleGoPower.Add(n, power);
    ++n;
    return true;
  });
}

engine::Task<bool> JsReader::LoadPrice() {
  int n = 1;
  co_return Rows("JsonL2/economy/gold_guwu", [&n](const TableRow& row) {
    // Five rows, one for each quality. As above, the three prices are read first and added
    // together, which keeps the three dictionaries in step.
    if (n == 6) return false;
    int sell = row.Int("SellGuWu");
    int gift = row.Int("BuyGift");
    int food = row.Int("BuyFood");
    SellItem.Add(n, sell);
    BuyGift.Add(n, gift);
    BuyFood.Add(n, food);
    ++n;
    return true;
  });
}

engine::Task<bool> JsReader::LoadRefinedValue() {
  int n = 1;
  co_return Rows("JsonL2/economy/gold_jinglian", [&n](const TableRow& row) {
    // Stops after six rows, one for each equipment quality, or at the first blank L1.
    if (n == 7 || Blank(row, "L1")) return false;
    // L columns are gold prices and P columns the progress needed. Position equals the refining
    // count, so L1 and P1 apply at count 0 and L6 and P6 at count 5.
    std::array<int, 6> price = Numbered<int, 6>(row, 'L');
    std::array<int, 6> progress = Numbered<int, 6>(row, 'P');
    RefinedPriceList.Add(n, price);
    RefinedValueList.Add(n, progress);
    ++n;
    return true;
  });
}

// --- Days and endings ---

engine::Task<bool> JsReader::LoadDay() {
  co_return Rows("JsonL2/end/day", [](const TableRow& row) {
    // Only the text is filled in; the day number is the dictionary key, and Condition stays unset,
    // unlike for the endings, which share this type.
    Data::TimeTable day;
    day.Desc = row.TextOrEmpty("Desc");
    row.AddTo(DayTables, row.Int("Key"), std::move(day));
  });
}

engine::Task<bool> JsReader::LoadTask() {
  co_return Rows("JsonL2/end/Task", [](const TableRow& row) {
    // Read first, so a malformed condition is reported ahead of other faults in the row.
    auto [any, terms] = row.Read("Condition", ProcessCondition);
    int key = row.Int("Key");
    Data::TimeTable ending;
    ending.Day = row.Int("Day");
    ending.Desc = row.TextOrEmpty("Desc");
    // Condition is optional in the shared type and must be created before its fields are set. Each
    // ending gets one, whatever its condition cell holds.
    ending.Condition.emplace();
    ending.Condition->Or = any;
    ending.Condition->Group = std::move(terms);
    ending.Background = row.TextOrEmpty("Path");
    row.AddTo(EndTimeTables, key, std::move(ending));
  });
}

}  // namespace Sys
