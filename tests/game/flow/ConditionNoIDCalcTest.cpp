#include <climits>
#include <string>
#include <vector>

#include "game/battle/Display.h"
#include "game/state/GameSavePlayer.h"
#include "tests/game/flow/DaysFixture.h"

namespace {

using Player = Data::GameSave::Player;

// A talent 3001 (active), 3002 (drawn, not active), a loot item 5001 held 4 times, an achievement
// 7001 held and 7002 not, an id 5020 both a loot item (held 9 times) and a held achievement, and
// the protagonist's base energy 12.7 while the saved energy is 40.
class ConditionNoIDCalcTest : public DaysFixture {
 protected:
  void SetUp() override {
    DaysFixture::SetUp();
    Sys::JsReader::TalentTableList.Add(3001, {});
    Sys::JsReader::TalentTableList.Add(3002, {});
    Player::SetTalent({{3001, true}, {3002, false}});
    Sys::JsReader::ItemTables.Add(5001, {});
    Sys::JsReader::ItemTables.Add(5020, {});
    Player::PushItem(5001, 4);
    Player::PushItem(5020, 9);
    Sys::JsReader::AchTable.Add(7001, {});
    Sys::JsReader::AchTable.Add(7002, {});
    Sys::JsReader::AchTable.Add(5020, {});
    Player::Ach = {7001};
    Player::AchNow = {5020};
    Battle::Display::SetPlayerPoint(Battle::BattleAttr::PS, 12.7);
    Player::Energy = 40;
  }
};

struct Case {
  const char* what;
  Data::Condition condition;
  bool holds;
};

class Conditions : public ConditionNoIDCalcTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Conditions, Hold) { EXPECT_EQ(gm->ConditionNoIDCalc(GetParam().condition), GetParam().holds) << GetParam().what; }

INSTANTIATE_TEST_SUITE_P(
    ConditionNoIDCalc, Conditions,
    ::testing::Values(
        Case{"active talent", {false, {{3001, 3, 1}}}, true}, Case{"inactive talent", {false, {{3002, 3, 0}}}, true},
        Case{"item held", {false, {{5001, 3, 4}}}, true}, Case{"item above", {false, {{5001, 1, 3}}}, true},
        Case{"item not below", {false, {{5001, 2, 4}}}, false},
        Case{"achievement held", {false, {{7001, 3, 1}}}, true},
        Case{"achievement not held", {false, {{7002, 3, 1}}}, false},
        // The achievement is read last: 1 (held this run), not the 9 items.
        Case{"item and achievement", {false, {{5020, 3, 1}}}, true},
        Case{"item and achievement, the count", {false, {{5020, 3, 9}}}, false},
        // Energy reads the protagonist's base value cut to 12, not the saved 40.
        Case{"energy", {false, {{2006, 3, 12}}}, true}, Case{"saved energy", {false, {{2006, 3, 40}}}, false},
        // An id in no table keeps the smallest int.
        Case{"unknown id below", {false, {{9999, 2, INT_MIN + 1}}}, true},
        Case{"unknown id equal", {false, {{9999, 3, INT_MIN}}}, true},
        Case{"attribute 0 is none", {false, {{0, 3, INT_MIN}}}, true},
        Case{"operator 0", {false, {{5001, 0, 4}}}, false}, Case{"operator 4", {false, {{5001, 4, 4}}}, false},
        Case{"all, one fails", {false, {{5001, 3, 4}, {7002, 3, 1}}}, false},
        Case{"all hold", {false, {{5001, 3, 4}, {7001, 3, 1}}}, true},
        Case{"any, one holds", {true, {{7002, 3, 1}, {5001, 3, 4}}}, true},
        Case{"any, none holds", {true, {{7002, 3, 1}, {5001, 3, 5}}}, false}, Case{"no terms, all", {false, {}}, false},
        Case{"no terms, any", {true, {}}, false}),
    [](const ::testing::TestParamInfo<Case>& p) { return "case" + std::to_string(p.index); });

TEST_F(ConditionNoIDCalcTest, AnInfiniteBaseValueCountsAsTheSmallestInt) {
  Battle::Display::SetPlayerPoint(Battle::BattleAttr::CP, std::numeric_limits<double>::infinity());
  EXPECT_TRUE(gm->ConditionNoIDCalc({false, {{2001, 3, INT_MIN}}}));
}

}  // namespace
