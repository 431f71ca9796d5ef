/*
 * Checks the report of days that lack a day text or an energy limit. Endings and rows go straight
 * into the static tables of two readers, which are cleared around each test. The latest day-bound
 * ending sets the last day needed, and neighbouring gaps in one table are joined into one line.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/data/DayRowsCheck.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"

namespace {

class DayRowsCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { Clear(); }
  void TearDown() override { Clear(); }
  // Both readers are cleared because the day texts and endings live in one and the energy limits
  // in the other.
  static void Clear() {
    Sys::JsReader::ClearForTests();
    Data::JsonReader::ClearForTests();
  }
  // The terms decide whether the day counts: with a term on 2000 it does, with no terms or only 0,
  // 0, 0 it doesn't.
  static void Ending(int id, int day, std::vector<Data::ConditionGroup> terms) {
    Data::TimeTable row;
    row.Day = day;
    row.Condition = Data::Condition{false, std::move(terms)};
    Sys::JsReader::EndTimeTables.Add(id, row);
  }
  // Texts for the days first to last but the skipped ones, and limits likewise.
  static void Rows(int first, int last, std::set<int> noText, std::set<int> noLimit) {
    // Both ends are included. A skipped day gets no row at all, not an empty one.
    for (int d = first; d <= last; ++d) {
      if (!noText.contains(d)) Sys::JsReader::DayTables.Add(d, {});
      if (!noLimit.contains(d)) Data::JsonReader::DayTables.Add(d, {});
    }
  }
};

// The endings on days 40 and 50 are later but not day-bound, so rows up to day 6 are enough.
TEST_F(DayRowsCheckTest, CompleteRowsUpToTheLatestDayBoundEndingPass) {
  Ending(1, 6, {{2000, 1, 0}});
  Ending(2, 40, {});
  Ending(3, 50, {{0, 0, 0}});  // what an empty cell gives: never comes by day
  Rows(0, 6, {}, {0});  // day 0 needs no energy limit
  EXPECT_TRUE(Data::DayRowsCheck::Missing({}).empty());
}

TEST_F(DayRowsCheckTest, EachRunOfMissingDaysIsOneLineNamingItsTable) {
  Ending(1, 4, {{2000, 1, 0}});
  Ending(2, 9, {{2000, 1, 0}});
  // Day 9 is missing from both tables because the rows stop at 8. For the limits it joins the
  // skipped day 8 as "days 8 to 9"; for the texts it stands alone, since day 8 has one.
  Rows(0, 8, {0, 3, 4, 5}, {8});
  const std::string needs = " (needed from day 0 up to day 9, the latest day-bound ending)";
  const std::string limits = " (needed from day 1 up to day 9, the latest day-bound ending)";
  EXPECT_EQ(Data::DayRowsCheck::Missing({}),
            (std::vector<std::string>{"JsonL2/end/day: no day text for day 0" + needs,
                                      "JsonL2/end/day: no day text for days 3 to 5" + needs,
                                      "JsonL2/end/day: no day text for day 9" + needs,
                                      "Json/Town/day: no energy limit for days 8 to 9" + limits}));
  // A table that failed to load has its own error.
  EXPECT_EQ(Data::DayRowsCheck::Missing({"JsonL2/end/day", "Json/Town/day"}), std::vector<std::string>{});
}

}  // namespace
