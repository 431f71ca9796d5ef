// The state's records in the save file: texts as earlier versions wrote them (through the JSON
// library's document, members sorted by name, whole doubles as "30.0") load exactly, and a nested
// member that is not its type makes only its own key fall back to the default.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/state/GameSaveAbyss.h"
#include "game/state/GameSaveMaster.h"
#include "game/state/GameSavePartner.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GameSaveTown.h"
#include "tests/engine/save/RawDatabase.h"
#include "tests/game/state/StateFixture.h"

namespace {

using Battle::BattleAttr;
using engine::LogType;
using EquipType = EnumGroup::Equip;
using Player = Data::GameSave::Player;
using Partner = Data::GameSave::Partner;
using Town = Data::GameSave::Town;
using Abyss = Data::GameSave::Abyss;

// Puts hand-written JSON into the save file behind the store's back and checks what loading makes
// of it. LoadFileOf saves Player.Day through the store, writes the given texts over their keys
// with RawDatabase, resets the state by Restart and then calls Master::LoadLastSave. Day is the
// control value in both tests: reading 9 shows that the other keys were loaded beside the ones
// under test. The first test compares loaded values, the second the defaults and the logged
// reasons.
class SaveRecordsTest : public StateFixture {
 protected:
  // A file of the given texts (and a good day beside them), loaded by a fresh process.
  void LoadFileOf(const std::vector<std::pair<std::string, std::string>>& texts) {
    store->Save("Player.Day", 9);
    RawDatabase raw(store->FilePath());
    for (const auto& [key, text] : texts) raw.Put(key, text);
    // Has to come before the load: it clears the state in memory, so what the tests read
    // afterwards is either from the file or a default.
    Restart();
    Data::GameSave::Master::LoadLastSave();
  }
};

TEST_F(SaveRecordsTest, TextsOfEarlierVersionsLoadExactly) {
  LoadFileOf({
      {"Player.AttrValue", R"({"AGI":7,"CH":1,"CP":0,"FC":2,"PH":3,"PR":100})"},
      {"Player.EquipList",
       R"([{"Attr":[[2013,2.5],[2009,30.0]],"ID":5002,"Refined":[[2016,0.1]],"RefinedCount":2,"RefinedValue":17}])"},
      {"Player.ItemList", R"([{"ID":9,"Quantity":2},{"ID":3,"Quantity":5}])"},
      {"Player.Equip",
       R"({"Equipped":[null,{"Attr":[[2010,12.0]],"ID":5010,"Refined":[],"RefinedCount":0,"RefinedValue":0},null,null]})"},
      {"Player.TalentList", "[[1014,true],[1002,false]]"},
      {"Player.EventPoint", R"({"AGI":11,"CH":3,"CP":9,"FC":1,"PH":15,"PR":8})"},
      {"Partner.Equip", R"([[105,{"Equipped":[null,null,null,null]}]])"},
      {"Town.TownMsg", R"([{"Content":null,"EventID":1105,"Name":"镇长","SceneID":1100,"Select":2,"ShowOnTheLeft":true},)"
                       R"({"Content":"又下雨了","EventID":-2147483648,"Name":"","SceneID":1000,"Select":0,"ShowOnTheLeft":false}])"},
      {"Abyss.AbyssMark", R"([["深渊b",2],["a",1]])"},
  });
  EXPECT_FALSE(log->Contains(LogType::Error, ""));
  // The text lists its members by name, while the braces follow the record's own order of PH, CP,
  // AGI, CH, PR, FC. So PH 3, CP 0, AGI 7, CH 1, PR 100 and FC 2 become {3, 0, 7, 1, 100, 2}.
  EXPECT_EQ(Player::PlayerAttr, (Data::AttrValue{3, 0, 7, 1, 100, 2}));
  ASSERT_EQ(Player::EquipList.size(), 1u);
  EXPECT_EQ(Player::EquipList[0]->Attr, (Data::ItemData::EquipSave::AttrValues{{BattleAttr::SP, 2.5}, {BattleAttr::HP, 30}}));
  // Compared for exact equality, so the parsed number must be the very double that the literal 0.1
  // gives.
  EXPECT_EQ(Player::EquipList[0]->Refined.At(BattleAttr::CC), 0.1);
  EXPECT_EQ(Player::EquipList[0]->RefinedValue, 17);
  EXPECT_EQ(Player::GetItemQuantityInID(3), 5);
  // The position in the four-entry array decides the slot, and a null is an empty one; the second
  // entry is 武器.
  EXPECT_EQ(Player::Equip.当前槽位装备(EquipType::头盔), nullptr);
  EXPECT_EQ(Player::Equip.当前槽位装备(EquipType::武器)->ID, 5010);
  EXPECT_EQ(Player::GetTrueTalent(), std::vector<int>{1014});
  EXPECT_EQ(Player::EventPoint, (Data::AttrAllValue{15, 9, 11, 3, 8, 1}));
  EXPECT_EQ(Partner::GetFigureEquipClass(105)->当前槽位装备(EquipType::盔甲), nullptr);
  ASSERT_EQ(Town::TownMsg.size(), 2u);
  EXPECT_EQ(Town::TownMsg[0].Name, "镇长");
  // A null Content loads as no value, which is different from an empty text such as the second
  // message's Name.
  EXPECT_EQ(Town::TownMsg[0].Content, std::nullopt);
  EXPECT_EQ(Town::TownMsg[1].Content, "又下雨了");
  // The lowest int must still load; one less is refused in the next test.
  EXPECT_EQ(Town::TownMsg[1].EventID, INT_MIN);
  EXPECT_EQ(Abyss::MarkPull("深渊b"), 2);
  EXPECT_EQ(Player::Day, 9);
}

TEST_F(SaveRecordsTest, ANestedMemberNotOfItsTypeLosesOnlyItsOwnKey) {
  // One fault per text: a fraction for PH, three slots instead of four, a missing PH, null for an
  // equipment record, 1 where a bool belongs, 1e10 beyond the int range, and a number one below
  // the lowest int.
  const std::vector<std::pair<std::string, std::string>> bad{
      {"Player.AttrValue", R"({"AGI":7,"CH":1,"CP":0,"FC":2,"PH":1.5,"PR":100})"},
      {"Player.Equip", R"({"Equipped":[null,null,null]})"},
      {"Player.EventPoint", R"({"AGI":11,"CH":3,"CP":9,"FC":1,"PR":8})"},
      {"Partner.Equip", "[[105,null]]"},
      {"Player.TalentList", "[[1014,1]]"},
      {"Abyss.AbyssMark", R"([["a",1e10]])"},
      {"Player.GiftList", R"([{"ID":3,"Quantity":-2147483649}])"},
  };
  LoadFileOf(bad);
  // The colon closes the key, so Player.Equip can't be satisfied by an error about
  // Player.EquipList.
  for (const auto& [key, text] : bad) EXPECT_TRUE(log->Contains(LogType::Error, "读取失败 key=" + key + ":")) << key;
  // The whole record falls back, not just its bad member: the valid AGI 7 and PR 100 are dropped
  // along with PH.
  EXPECT_EQ(Player::PlayerAttr, Data::AttrValue{});
  EXPECT_EQ(Player::Equip.当前槽位装备(EquipType::武器), nullptr);
  EXPECT_EQ(Player::EventPoint, Data::AttrAllValue{});
  EXPECT_TRUE(Player::GetTalent().Empty());
  EXPECT_FALSE(Abyss::MarkHas("a"));
  EXPECT_TRUE(Player::GiftList.empty());
  EXPECT_EQ(Player::Day, 9);
  // The reason carries the path inside the record, PH for a member and [0].Quantity for a member
  // of a list entry, so the faulty spot can be found in a long text.
  EXPECT_TRUE(log->Contains(LogType::Error, "key=Player.AttrValue: PH: 应为 -2147483648 到 2147483647 的整数, 存的是 1.5"));
  EXPECT_TRUE(log->Contains(LogType::Error, "key=Player.EventPoint: 缺少成员 PH"));
  EXPECT_TRUE(log->Contains(LogType::Error, "key=Player.GiftList: [0].Quantity: 应为 -2147483648 到 2147483647 的整数"));
}

}  // namespace
