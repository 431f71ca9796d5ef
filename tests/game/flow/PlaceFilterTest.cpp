/*
 * Checks when a place row is shown, given the number of runs, the active talents and the day. Each
 * case builds that state in the static save, fills a row with an unlock rule and a day rule, and
 * asks PlaceFilter::Shows once. Most cases leave one rule open so that the other alone decides,
 * and the last two let one pass and the other fail.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/data/JsReader.h"
#include "game/flow/PlaceFilter.h"
#include "game/state/GameSave.h"
#include "game/state/GameSavePlayer.h"

namespace {

using Player = Data::GameSave::Player;

// An unlock value that is a talent's id is not read as a run count: even after 1005 runs the row
// stays hidden while the talent is inactive.
constexpr int kTalent = 1005;

struct FilterCase {
  const char* name;
  // INT_MIN stands for no rule. Read as "at least n" it would ask for 2147483648 runs, more than
  // an int can hold, so it can't be treated like -2.
  int unlock;
  // Both ends of a range count: {2, 4} shows on days 2 and 4 but not on 1 or 5. Three entries set
  // no limit, so {5, 6, 7} shows even on day 1.
  std::vector<int> days;
  int runs;
  int day;
  bool talentActive;
  bool shown;
};

class PlaceFilterTest : public ::testing::TestWithParam<FilterCase> {
 protected:
  void SetUp() override {
    Data::GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
    // The talent has to be in the table for its id to be told apart from a run count.
    Sys::JsReader::TalentTableList.Add(kTalent, {"天生好运", 1, ""});
  }
  void TearDown() override {
    Data::GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
  }
};

TEST_P(PlaceFilterTest, ShowsARowWhenBothRulesPass) {
  const FilterCase& c = GetParam();
  // Each Reset adds one run to a count that starts at 0. It comes before the talents and the day
  // are set, so it can't undo them.
  for (int run = 0; run < c.runs; ++run) Player::Reset();
  // Stops the case here if the count is off, since the result below would then mean nothing.
  ASSERT_EQ(Player::GetReSpawn(), c.runs);
  // Emptied first, so that the talent is active only where the case says so.
  Player::SetTalent({});
  if (c.talentActive) Player::SetTalent(Player::Talents{{kTalent, true}});
  Player::Day = c.day;
  Data::PlaceData::Place row;
  row.Unlock = c.unlock;
  row.Day = c.days;
  EXPECT_EQ(PlaceFilter::Shows(row), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PlaceFilterTest,
    ::testing::Values(
        // Unlock: a run count (exactly n when positive, at least n when negative), a talent, none.
        FilterCase{"Unlock2FirstRun", 2, {}, 1, 1, false, false},
        FilterCase{"Unlock2SecondRun", 2, {}, 2, 1, false, true},
        FilterCase{"Unlock2ThirdRun", 2, {}, 3, 1, false, false},
        FilterCase{"UnlockMinus2FirstRun", -2, {}, 1, 1, false, false},
        FilterCase{"UnlockMinus2SecondRun", -2, {}, 2, 1, false, true},
        FilterCase{"UnlockMinus2FifthRun", -2, {}, 5, 1, false, true},
        FilterCase{"TalentActive", kTalent, {}, 1, 1, true, true},
        FilterCase{"TalentNotActive", kTalent, {}, 1, 1, false, false},
        FilterCase{"TalentIdIsNoRunCount", kTalent, {}, kTalent, 1, false, false},
        FilterCase{"UnlockZero", 0, {}, 0, 1, false, true},
        FilterCase{"NoUnlock", INT_MIN, {}, 0, 1, false, true},
        // Day: from day -v on, on day v only, a range, and any other count.
        FilterCase{"FromDay3OnDay2", INT_MIN, {-3}, 0, 2, false, false},
        FilterCase{"FromDay3OnDay3", INT_MIN, {-3}, 0, 3, false, true},
        FilterCase{"FromDay3OnDay9", INT_MIN, {-3}, 0, 9, false, true},
        FilterCase{"OnDay3OnDay3", INT_MIN, {3}, 0, 3, false, true},
        FilterCase{"OnDay3OnDay4", INT_MIN, {3}, 0, 4, false, false},
        FilterCase{"OnDay0OnDay0", INT_MIN, {0}, 0, 0, false, true},
        FilterCase{"Days2To4OnDay1", INT_MIN, {2, 4}, 0, 1, false, false},
        FilterCase{"Days2To4OnDay2", INT_MIN, {2, 4}, 0, 2, false, true},
        FilterCase{"Days2To4OnDay4", INT_MIN, {2, 4}, 0, 4, false, true},
        FilterCase{"Days2To4OnDay5", INT_MIN, {2, 4}, 0, 5, false, false},
        FilterCase{"EmptyDays", INT_MIN, {}, 0, 7, false, true},
        FilterCase{"ThreeDays", INT_MIN, {5, 6, 7}, 0, 1, false, true},
        // Both rules must pass.
        FilterCase{"DayPassesUnlockFails", 2, {-3}, 1, 5, false, false},
        FilterCase{"UnlockPassesDayFails", -2, {-3}, 2, 2, false, false}),
    [](const ::testing::TestParamInfo<FilterCase>& p) { return std::string(p.param.name); });

}  // namespace
