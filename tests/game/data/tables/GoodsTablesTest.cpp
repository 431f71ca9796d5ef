/*
 * Checks the loot, equipment, food and gift tables along with the lists of ids by quality that the
 * same loaders fill. Food cells name buffs and gift cells may name roles, so those tests load the
 * table of names first. The last test adds a log sink of its own to show that a warning raised
 * while a cell is read can be placed at that cell.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/LogSink.h"
#include "game/data/JsReader.h"
#include "game/data/TablePlace.h"
#include "tests/game/data/tables/TableTestSupport.h"

namespace {

using A = Battle::BattleAttr;
using Sys::JsReader;
using tabletest::Keys;

// Copies the map in its own order, so a comparison fails on wrong order as well as on a wrong
// value.
template <class V>
std::vector<std::pair<A, V>> Entries(const engine::OrderedMap<A, V>& map) {
  return {map.begin(), map.end()};
}

using GoodsTables = tabletest::CompleteTables;

TEST_F(GoodsTables, LootItemsWithTheirRefiningValueAndQualityListsInFileOrder) {
  Load(JsReader::LoadGuWu);
  ASSERT_EQ(Keys(JsReader::ItemTables), (std::vector<int>{3005, 3001, 3003, 3002, 3004}));
  const auto& silk = JsReader::ItemTables.At(3005);
  EXPECT_EQ(silk.Name, "蛛丝");
  EXPECT_EQ(silk.Desc, "坚韧的丝。");
  EXPECT_EQ(silk.Icon, "spider_silk");
  EXPECT_EQ(silk.Quality, 2);
  // RefinedValue 5, then empty, 2.5, a word and no cell: only an integer counts.
  std::vector<int> refined;
  for (const auto& [key, item] : JsReader::ItemTables) refined.push_back(item.RefinedValue);
  EXPECT_EQ(refined, (std::vector<int>{5, 0, 0, 0, 0}));
  EXPECT_EQ(JsReader::ItemTables.At(3004).Desc, "") << "a text column the row leaves out";

  // Ids follow the rows, not their numbers; qualities appear in the order first met.
  EXPECT_EQ(Keys(JsReader::QualityItem), (std::vector<int>{2, 1, 4}));
  EXPECT_EQ(JsReader::QualityItem.At(2), (std::vector<int>{3005, 3003}));
  EXPECT_EQ(JsReader::QualityItem.At(1), (std::vector<int>{3001, 3004}));
  // A quality that no item has gets no entry, not an empty list, so readers have to allow for a
  // missing key.
  EXPECT_FALSE(JsReader::QualityItem.Contains(3));
}

TEST_F(GoodsTables, EquipmentKeepsOnlyItsReadAttributesWithTheirValues) {
  Load(JsReader::LoadEquip);
  const auto& sword = JsReader::EquipTables.At(1001);
  EXPECT_EQ(sword.Name, "铁剑");
  EXPECT_EQ(sword.EquipType, 10);
  EXPECT_EQ(sword.Icon, "iron_sword");
  EXPECT_EQ(sword.Desc, "一把普通的剑。");
  EXPECT_EQ(sword.Price, (std::vector<int>{100, 200}));
  // HP 12.5 is kept, not floored; MaxHP and PH are no equipment attributes; CC is a refining one.
  EXPECT_EQ(Entries(sword.AttrList), (std::vector<std::pair<A, double>>{{A::HP, 12.5}, {A::AP, 3}}));
  // CC comes from the same row as HP and AP but is sorted into the refining map, and neither map
  // repeats the other's attributes.
  EXPECT_EQ(Entries(sword.Refined), (std::vector<std::pair<A, double>>{{A::CC, 0.5}}));

  const auto& cap = JsReader::EquipTables.At(1002);
  // An empty attribute cell adds no entry, which is different from an entry of 0.
  EXPECT_EQ(Entries(cap.AttrList), (std::vector<std::pair<A, double>>{{A::SP, 4}})) << "DF is empty";
  EXPECT_EQ(Entries(cap.Refined), (std::vector<std::pair<A, double>>{{A::SI, 1}}));
  EXPECT_EQ(cap.Price, (std::vector<int>{50, 80}));
  EXPECT_TRUE(JsReader::EquipTables.At(1003).Price.empty()) << "Price -1";

  // The order follows the rows: sword 1001 brings quality 2 first, then cap 1002 brings quality 1.
  EXPECT_EQ(Keys(JsReader::QualityEquip), (std::vector<int>{2, 1}));
  EXPECT_EQ(JsReader::QualityEquip.At(2), (std::vector<int>{1001, 1003}));
}

TEST_F(GoodsTables, FoodBuffsAreBuffNamesAndUnknownNamesAreLeftOut) {
  // Buffs go first because food cells are matched against the buff names loaded by then. In the
  // other order 中毒 would find nothing and GetBuff would be empty.
  Load(JsReader::LoadBuff);
  Load(JsReader::LoadFood);
  const auto& bread = JsReader::FoodTables.At(5001);
  EXPECT_EQ(bread.Name, "面包");
  EXPECT_EQ(bread.Icon, "bread");
  EXPECT_EQ(bread.Hp, 30);
  EXPECT_EQ(bread.Cv, 0) << "CV empty";
  EXPECT_EQ(bread.GetBuff, (std::vector<int>{4001})) << "中毒 and a name that is no buff";
  EXPECT_TRUE(bread.ClearBuff.empty()) << "-1";

  const auto& soup = JsReader::FoodTables.At(5002);
  // HP is lenient: a cell that is no integer gives 0 and the load goes on. The Quality of a loot
  // item is strict, and there 2.5 ends the load with an error.
  EXPECT_EQ(soup.Hp, 0) << "HP 2.5";
  EXPECT_EQ(soup.Cv, 10);
  EXPECT_TRUE(soup.GetBuff.empty()) << "null";
  // A full-width comma splits the cell; 4001 is read as a name, and no buff is named so.
  EXPECT_EQ(soup.ClearBuff, (std::vector<int>{4002}));
  EXPECT_EQ(Keys(JsReader::QualityFood), (std::vector<int>{1, 2}));
}

TEST_F(GoodsTables, GiftExtraValuesNamePartnersByIdOrByRoleName) {
  // Roles go first, since 漓梦 can become 101 only while the role table is filled.
  Load(JsReader::LoadRole);
  Load(JsReader::LoadGift);
  const auto& flowers = JsReader::GiftTables.At(6001);
  EXPECT_EQ(flowers.Name, "花束");
  EXPECT_EQ(flowers.Icon, "flowers");
  EXPECT_EQ(flowers.Value, 10);
  // 102 comes before 101, so the map keeps the order of insertion and does not sort by partner id.
  EXPECT_EQ((std::vector<std::pair<int, int>>{flowers.MoreValue.begin(), flowers.MoreValue.end()}),
            (std::vector<std::pair<int, int>>{{102, 30}, {101, 20}}))
      << "漓梦 is role 101; a name that is no role's adds nothing";

  const auto& candy = JsReader::GiftTables.At(6002);
  EXPECT_EQ(candy.Value, 5);
  // For a price, -1 quietly means none. Here it also leaves the map empty, but the cell function
  // logs a warning, which is checked next.
  EXPECT_TRUE(candy.MoreValue.Empty());
  EXPECT_EQ(Lines(engine::LogType::Warning),
            std::vector<std::string>{"转换分割选项 转换错误,请检查表是否正常 输入为-1"});
  EXPECT_EQ(Keys(JsReader::QualityGift), (std::vector<int>{3, 1}));
}

// Writes each line as the content check does: placed at the table cell being read.
struct PlacedLines : engine::LogSink {
  std::vector<std::string> lines;
  void Write(engine::LogType, const std::string& message) override {
    // Asked at the moment of logging, because the place is that of the cell being read right then.
    // Outside a cell it is null and the message is kept as it is.
    const Data::TablePlace* place = Data::TablePlace::Current();
    lines.push_back(place ? place->Describe(message) : message);
  }
};

TEST_F(GoodsTables, AWarningOfACellFunctionCanBeTracedToItsCell) {
  auto placed = std::make_shared<PlacedLines>();
  engine::Log::AddSink(placed);
  // Roles are not loaded here, so the partner name in row 1 matches nothing. That adds no line,
  // and the -1 in row 2 stays the single warning.
  Load(JsReader::LoadGift);
  // Taken out before the check, so that the sink does not stay in the log for later tests.
  engine::Log::RemoveSink(placed);
  EXPECT_EQ(placed->lines, std::vector<std::string>{"JsonL2/goods/gift, row 2 (Key 6002), column \"MoreValue\", "
                                                    "cell \"-1\": 转换分割选项 转换错误,请检查表是否正常 输入为-1"});
}

}  // namespace
