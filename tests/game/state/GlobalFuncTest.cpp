// The joins of inventory entries with their table rows and the rule functions over the tables.
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "engine/random/ScriptedSource.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GlobalFunc.h"
#include "tests/game/state/StateFixture.h"

namespace {

using Battle::BattleAttr;
using engine::LogType;
using Data::GlobalFunc;
using Player = Data::GameSave::Player;

// Every test starts with one row in each of three static tables: item 1, equipment 5001 and gift
// 60. The tests look those ids up through GlobalFunc and use ids such as 99, 5002 and 61 for the
// case without a row. Rows that only one test needs, such as days and unit names, are set inside
// that test.
class GlobalFuncTest : public StateFixture {
 protected:
  void SetUp() override {
    StateFixture::SetUp();
    Data::ItemData::ItemTable stone;
    stone.Name = "灵石";
    Sys::JsReader::ItemTables.Set(1, stone);
    Data::ItemData::EquipTable sword;
    sword.AttrList = {{BattleAttr::AP, 12}, {BattleAttr::HP, 3}};
    Sys::JsReader::EquipTables.Set(5001, sword);
    Data::ItemData::GiftTable flower;
    flower.Value = 20;
    flower.MoreValue = {{103, 15}};
    Sys::JsReader::GiftTables.Set(60, flower);
  }
  void TearDown() override {
    // The random source is installed through a static call, so a script installed by a test would
    // otherwise stay in place for the next one.
    engine::Random::Install(nullptr);
    StateFixture::TearDown();
  }
};

TEST_F(GlobalFuncTest, AJoinPairsTheVeryEntriesWithTheirRowsAndLeavesOutIdsWithoutARow) {
  Player::PushItem(1, 2);
  Player::PushItem(99, 4);
  // Pushed straight into the list to get a second entry for id 1, so the join meets a duplicate id
  // as well as an unknown one.
  Player::ItemList.push_back(std::make_shared<Data::ItemData::ItemSave>(Data::ItemData::ItemSave{1, 7}));

  auto caches = GlobalFunc::RefItem(Player::ItemList);
  // Three entries less the one with id 99 leave two, and the two entries of id 1 are not merged.
  ASSERT_EQ(caches.size(), 2u);
  EXPECT_TRUE(log->Contains(LogType::Error, "Player.ItemList 中的 ID 99"));
  EXPECT_EQ(Player::ItemList.size(), 3u);  // the entry stays in the state (and so in the file)
  EXPECT_EQ(caches[0].Table, caches[1].Table);
  EXPECT_EQ(caches[0].Table, Sys::JsReader::ItemTables.Find(1));
  // Index 1 of the join is index 2 of the list because id 99 dropped out between them. The write
  // reaches the state since both hold the same entry.
  caches[1].Save->Quantity = 8;
  EXPECT_EQ(Player::ItemList[2]->Quantity, 8);

  Player::PushEquip(GlobalFunc::GetEquip(5001));
  // A default entry keeps the ID INT_MIN, which has no row, so only the first piece is joined.
  Player::PushEquip(std::make_shared<Data::ItemData::EquipSave>());
  EXPECT_EQ(GlobalFunc::RefEquip(Player::EquipList).size(), 1u);
  EXPECT_TRUE(log->Contains(LogType::Error, "Player.EquipList 中的 ID -2147483648"));
  EXPECT_TRUE(GlobalFunc::RefFoods({}).empty());
  Player::PushGift(60, 1);
  EXPECT_EQ(GlobalFunc::RefGifts(Player::GiftList)[0].Table->Value, 20);
}

TEST_F(GlobalFuncTest, EveryNewPieceHasItsOwnAttributes) {
  auto a = GlobalFunc::GetEquip(5001);
  auto b = GlobalFunc::GetEquip(5001);
  // Raising a's AP from 12 to 99 must change neither the other piece nor the table row that both
  // were made from.
  a->Attr.Set(BattleAttr::AP, 99);
  EXPECT_EQ(b->Attr.At(BattleAttr::AP), 12);
  EXPECT_EQ(Sys::JsReader::EquipTables.At(5001).AttrList.At(BattleAttr::AP), 12);
  // HP is still second, as in the row, so setting AP replaced its value in place.
  EXPECT_EQ(a->Attr.EntryAt(1).first, BattleAttr::HP);
  EXPECT_TRUE(b->Refined.Empty());
  EXPECT_EQ(b->RefinedCount + b->RefinedValue, 0);
  EXPECT_THROW(GlobalFunc::GetEquip(5002), std::out_of_range);
  EXPECT_EQ(Data::ItemData::ItemSave{}.ID, INT_MIN);
  EXPECT_EQ(Data::ItemData::ItemSave{}.Quantity, 0);
}

TEST_F(GlobalFuncTest, GiftFavourAndUnitNames) {
  EXPECT_EQ(GlobalFunc::RandomFpAdd(60, 101), 20);
  // Figure 103 has an extra 15 in MoreValue, so 20 + 15 = 35, while 101 has none and gets the
  // plain 20.
  EXPECT_EQ(GlobalFunc::RandomFpAdd(60, 103), 35);
  EXPECT_THROW(GlobalFunc::RandomFpAdd(61, 101), std::out_of_range);

  Data::RoleData::Figure role;
  role.Name = "漓梦";
  Data::RoleData::Enemy enemy;
  enemy.Name = "深渊蠕虫";
  Sys::JsReader::RoleFigureList.Set(101, role);
  // Id 7 is put in both the figure and the enemy table to show which name wins: the enemy's.
  Sys::JsReader::RoleFigureList.Set(7, role);
  Sys::JsReader::RoleEnemyList.Set(7, enemy);
  EXPECT_EQ(GlobalFunc::GetUnitName(101), "漓梦");
  EXPECT_EQ(GlobalFunc::GetUnitName(7), "深渊蠕虫");
  EXPECT_EQ(GlobalFunc::GetUnitName(8), "");
}

TEST_F(GlobalFuncTest, DayFunctions) {
  Data::JsonReader::DayTables.Set(1, {30, {10}, {4}});
  Data::JsonReader::DayTables.Set(2, {35, {10, 30}, {2, 6}});
  auto script = std::make_unique<engine::ScriptedSource>();
  // Draws are used in this order. Day 1 lists a single value for each amount and takes no draw, so
  // the 3 goes to day 2's consumption (10 + 5 x 3 = 25) and the 6 to its points.
  script->Int(3).Int(6);
  engine::Random::Install(std::move(script));
  EXPECT_EQ(GlobalFunc::GetPsLimit(2), 35);
  EXPECT_EQ(GlobalFunc::RandomPsConsume(1), 10);
  EXPECT_EQ(GlobalFunc::RandomAddPoint(1), 4);
  EXPECT_EQ(GlobalFunc::RandomPsConsume(2), 25);  // 10 + 5 x a draw from [1, 4)
  EXPECT_EQ(GlobalFunc::RandomAddPoint(2), 6);    // a draw from [2, 7)
  EXPECT_THROW(GlobalFunc::GetPsLimit(3), std::out_of_range);
}

}  // namespace
