// The old-format dialogue costs and town conditions nothing in the game calls: what a cost record
// changes and says, the line given once, and a condition's use limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"
#include "game/flow/GameManager.h"
#include "game/state/GameSave.h"
#include "game/state/GameSavePartner.h"
#include "game/state/GameSavePlayer.h"

namespace {

using Player = Data::GameSave::Player;

// The save and both readers hold static data that outlives a test, so it is cleared before and
// after each one.
class OldTownOpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
    Data::JsonReader::ClearForTests();
    // The scene owns the component; gm only points to it and is valid as long as the engine below
    // lives.
    gm = &e.GetScene().Root().AddChild("GameManager").AddComponent<GameManager>();
    // Role 101 and item 3101 give the cost records below an id to find in each table.
    Data::RoleData::Figure role;
    role.Name = "漓梦";
    Sys::JsReader::RoleFigureList.Add(101, role);
    Data::ItemData::ItemTable item;
    item.Name = "铁矿";
    item.Quality = 1;
    Sys::JsReader::ItemTables.Add(3101, item);
  }
  void TearDown() override {
    Data::GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
    Data::JsonReader::ClearForTests();
  }

  engine::Engine e{{}};
  GameManager* gm = nullptr;
};

// A record is an id and a positive amount; the add flag gives the direction and the colour of the
// line. EventConsume(false) works on the two _btn2 fields set here.
TEST_F(OldTownOpsTest, ACostRecordChangesThePlayerAndItsLineIsGivenOnce) {
  struct Case {
    std::vector<int> record;
    bool add;
    std::string line;
  };
  // The cases share one save, so their effects are checked together after the loop.
  Player::Energy = 30;
  const std::vector<Case> cases{
      {{2006, 5}, false, "<color=\"red\">体力减少 5"},
      {{101, 20}, true, "<color=\"green\">漓梦好感度增加 20"},
      {{3101, 2}, true, "<color=\"green\">铁矿增加 2"},
      {{9999, 1}, true, ""},  // names nothing
      {{}, true, ""},         // not set
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    gm->_btn2Consume = c.record;
    gm->_btn2Add = c.add;
    const std::string last = gm->GetLastEventConsume();
    EXPECT_EQ(gm->EventConsume(false), c.line);
    // The first read hands the line out and empties it, so the second gets an empty string.
    if (!c.line.empty()) {
      EXPECT_EQ(gm->GetLastEventConsume(), c.line);
      EXPECT_EQ(gm->GetLastEventConsume(), "");
    }
  }
  // 30 - 5 = 25. The unknown id and the empty record have left all three values alone.
  EXPECT_EQ(Player::Energy, 25);
  EXPECT_EQ(Data::GameSave::Partner::GetPartner(101), 20);
  EXPECT_EQ(Player::GetItemQuantityInID(3101), 2);
}

// True and False are the values returned, not flags. With a limit of 2 the calls give 7, 7 and
// then 8, although the item is still held.
TEST_F(OldTownOpsTest, AConditionCountsItsUsesUpToItsLimit) {
  Data::Condition condition;
  condition.Group = {{3101, 1, 0}};  // holds a 铁矿
  condition.True = 7;
  condition.False = 8;
  condition.Limit = 2;
  Data::JsonReader::TownConditionTables.Add(1, condition);
  // One piece is just enough for the term above.
  Player::PushItem(3101, 1);
  EXPECT_EQ(gm->ConditionCalc(1), 7);
  EXPECT_EQ(gm->ConditionCalc(1), 7);
  EXPECT_EQ(gm->ConditionCalc(1), 8);  // used up
  Player::DelListIDItem(3101, 1);
  Data::JsonReader::TownConditionTables.At(1).Limit = 0;
  EXPECT_EQ(gm->ConditionCalc(1), 8);  // no longer holds
  // An id without a row gives 0, which differs from both 7 and 8.
  EXPECT_EQ(gm->ConditionCalc(99), 0);
}

}  // namespace
