/*
 * Moves the game on from day 7 (day 59 in one test) through NextDay and checks the day, its text,
 * the energy, the windows and the save. The code passed in decides the path: an ending's key opens
 * that ending at once, other codes pass one or more days. The days passed are then searched for a
 * bound ending, and one that opens takes the place of the day window and the save. Only without an
 * ending are the day's rows needed, and a missing one leaves the state as it was. NextDay returns
 * true when an ending opened.
 */
#include <string>

#include "game/state/GameSavePlayer.h"
#include "game/state/GameSaveTown.h"
#include "tests/game/flow/DaysFixture.h"

namespace {

using Player = Data::GameSave::Player;

// A day with this text counts as quiet: a three-day rest leaves it out of its list, but a move to
// that single day still shows it.
const std::string kQuiet = "时间慢慢流逝，又过去了一天";
const std::string kWounded = "因为重伤昏迷，需要<color=red>休息3天</color>才能行动";

// Starts each test on day 7 with rows in both day tables, so a test adds only the texts and
// endings it is about.
class NextDayTest : public DaysFixture {
 protected:
  void SetUp() override {
    DaysFixture::SetUp();
    // Filled after the base SetUp. A row gives day N the text 第N天的事 and the energy limit 10 + N,
    // which the expectations below rely on.
    DayRows(0, 20);
    Player::Day = 7;
    // Below the limit of any day reached here, so a refill shows (day 8 gives 18) and an untouched
    // value stays 3.
    Player::Energy = 3;
  }
};

struct Passing {
  // The code given to NextDay. 2 and 5 are day counts, 3 and -4 are the three-day rest, and 0, -1,
  // -3 and -5 pass a single day.
  int next;
  int day;  // the day reached from day 7
  std::string text;
};

class DaysPassed : public NextDayTest, public ::testing::WithParamInterface<Passing> {};

TEST_P(DaysPassed, TheDayItsTextItsEnergyAndTheSave) {
  const Passing& c = GetParam();
  // Day 9 is both the middle of the rest from 8 to 10, where it must be dropped, and the day
  // reached by code 2, where it must be shown.
  DayText(9, kQuiet);
  // Set beforehand so that the false expected below proves NextDay cleared it.
  Data::GameSave::Town::NowDayAdOpen = true;
  EXPECT_FALSE(gm->NextDay(c.next));
  EXPECT_EQ(Player::Day, c.day);
  EXPECT_EQ(DayInfo(), c.text);
  EXPECT_EQ(Player::Energy, 10 + c.day);  // the day's limit; what was left is lost
  EXPECT_FALSE(Data::GameSave::Town::NowDayAdOpen);
  EXPECT_TRUE(TakesInput(DayWindow().Owner()));
  EXPECT_EQ(DayWindow().nameText->text, "时间流逝");
  EXPECT_EQ(DayWindow().button1infoText->text, "点击继续");
  EXPECT_FALSE(DayWindow().button2->Owner().ActiveSelf());
  EXPECT_EQ(Town().dayText->text, "第" + std::to_string(c.day) + "天");
  EXPECT_EQ(Town().playerEnergyText->text, std::to_string(10 + c.day));
  // The fallback -1 is no valid result here, so a key that was never written fails the check.
  EXPECT_EQ(store.Load("Player.Day", -1), c.day);
  EXPECT_EQ(store.Load("Player.Energy", -1), 10 + c.day);
}

INSTANTIATE_TEST_SUITE_P(
    NextDay, DaysPassed,
    ::testing::Values(
        // The wound code rests three days and lists what happened, newest first, quiet days left out.
        Passing{-4, 10, kWounded + "\n\n这是这几天发生的事:\n第10天的事\n\n第8天的事\n\n"},
        Passing{3, 10, kWounded + "\n\n这是这几天发生的事:\n第10天的事\n\n第8天的事\n\n"},
        Passing{0, 8, "第8天的事"}, Passing{-5, 8, "第8天的事"}, Passing{-3, 8, "第8天的事"},
        Passing{-1, 8, "第8天的事"}, Passing{2, 9, kQuiet}, Passing{5, 12, "第12天的事"}),
    [](const ::testing::TestParamInfo<Passing>& p) { return "case" + std::to_string(p.index); });

TEST_F(NextDayTest, ThreeQuietDaysLeaveOnlyTheHeading) {
  // Days 8, 9 and 10 are the whole rest, so nothing is left to list and the list's own heading and
  // blank lines must go too.
  for (int d = 8; d <= 10; ++d) DayText(d, kQuiet);
  gm->NextDay(-4);
  EXPECT_EQ(DayInfo(), kWounded);
}

TEST_F(NextDayTest, AnEndingKeyOpensThatEndingWithoutPassingADay) {
  // Neither the failing condition nor the bound day 30 may matter, because the key names the
  // ending directly.
  Ending(10003, 30, Failing(), "end_idol");
  EXPECT_TRUE(gm->NextDay(10003));
  EXPECT_EQ(Player::Day, 7);
  EXPECT_EQ(gm->_endType, 10003);
  EXPECT_TRUE(TakesInput(EndWindow().Owner()));
  EXPECT_EQ(EndWindow().desc->text, "结局10003");
  EXPECT_EQ(EndWindow().background->spritePath, "UI/End/Background/end_idol");
  EXPECT_EQ(EndWindow().title->spritePath, "UI/End/Title/end_idol");
  EXPECT_FALSE(Saved("Player.Day"));
}

// Endings bound to the days passed, with whether each one's condition holds, in table order.
struct Bound {
  // Also the value expected in _endType when this ending opens.
  int id;
  int day;
  bool holds;
};

// One table of endings and the result of a three-day rest over it, from day 7 to day 10.
struct Endings {
  const char* what;
  std::vector<Bound> endings;
  int opened;  // -1: none, the day passes as usual
};

class DayBoundEndings : public NextDayTest, public ::testing::WithParamInterface<Endings> {};

// The search goes from day 10 back to day 8 and takes the first ending that holds. With endings 2
// and 3 both holding on day 9, table order gives 2. Day 7, where the rest starts, and day 11 lie
// outside it.
TEST_P(DayBoundEndings, TheNewestDayFirstThenTableOrder) {
  for (const Bound& b : GetParam().endings) Ending(b.id, b.day, b.holds ? Holding() : Failing());
  const bool opened = gm->NextDay(-4);
  EXPECT_EQ(Player::Day, 10);  // advanced on both paths
  if (GetParam().opened == -1) {
    EXPECT_FALSE(opened);
    EXPECT_TRUE(Saved("Player.Day"));
    return;
  }
  EXPECT_TRUE(opened);
  EXPECT_EQ(gm->_endType, GetParam().opened);
  EXPECT_TRUE(TakesInput(EndWindow().Owner()));
  EXPECT_FALSE(TakesInput(Town().Owner()));
  EXPECT_FALSE(Saved("Player.Day"));  // the ending path saves nothing
  // The refill belongs to the ordinary path: without an ending, day 10 would have given 20.
  EXPECT_EQ(Player::Energy, 3);
}

INSTANTIATE_TEST_SUITE_P(
    NextDay, DayBoundEndings,
    ::testing::Values(Endings{"newest", {{1, 8, true}, {2, 9, true}, {3, 10, true}}, 3},
                      Endings{"oldest day", {{1, 8, true}, {2, 9, false}, {3, 10, false}}, 1},
                      Endings{"first holding of one day", {{1, 9, false}, {2, 9, true}, {3, 9, true}}, 2},
                      Endings{"outside the days passed", {{1, 7, true}, {2, 11, true}}, -1}),
    [](const ::testing::TestParamInfo<Endings>& p) { return "case" + std::to_string(p.index); });

TEST_F(NextDayTest, AnEndingWithoutTermsNeverComesByDay) {
  // Bound to day 8, the very day reached, so only the empty condition list can keep it shut. An
  // empty list must not count as one that holds.
  Ending(10000, 8, {});
  EXPECT_FALSE(gm->NextDay(0));
  EXPECT_EQ(Player::Day, 8);
}

TEST_F(NextDayTest, ADayPastTheTablesStillReachesItsEnding) {
  // The rest leads to 59 + 3 = 62, and the search gets to day 60 last. It must step over days
  // without rows, which are an error only when no ending opens.
  Player::Day = 59;
  Ending(10002, 60, Holding());
  EXPECT_TRUE(gm->NextDay(-4));  // days 62 and 61 have no rows
  EXPECT_EQ(gm->_endType, 10002);
  EXPECT_EQ(Player::Day, 62);
}

struct MissingRow {
  const char* table;
  int day;
  bool text;  // the day text is removed, else the energy limit
};

// Takes one row out of a filled table, so that the error can come from that row alone.
class MissingDayRow : public NextDayTest, public ::testing::WithParamInterface<MissingRow> {};

// The table without the day's row.
template <class Row>
engine::OrderedMap<int, Row> Without(const engine::OrderedMap<int, Row>& table, int day) {
  // Builds a new map instead of erasing from the one being read. A day that isn't in the table
  // gives a full copy.
  engine::OrderedMap<int, Row> rest;
  for (const auto& [d, row] : table)
    if (d != day) rest.Add(d, row);
  return rest;
}

TEST_P(MissingDayRow, IsLoggedWithTableAndDayAndChangesNothing) {
  const MissingRow& c = GetParam();
  if (c.text)
    Sys::JsReader::DayTables = Without(Sys::JsReader::DayTables, c.day);
  else
    Data::JsonReader::DayTables = Without(Data::JsonReader::DayTables, c.day);
  // Must still be true afterwards: the rows are checked before the first change, so a failed call
  // leaves no half-passed day.
  Data::GameSave::Town::NowDayAdOpen = true;
  EXPECT_FALSE(gm->NextDay(-4));
  EXPECT_TRUE(sink->Contains(engine::LogType::Error, std::string("表 ") + c.table + " 中没有第" + std::to_string(c.day) + "天"));
  EXPECT_EQ(Player::Day, 7);
  EXPECT_EQ(Player::Energy, 3);
  EXPECT_TRUE(Data::GameSave::Town::NowDayAdOpen);
  EXPECT_FALSE(DayWindow().Owner().ActiveSelf());
  EXPECT_FALSE(Saved("Player.Day"));
}

// The text is needed for a day merely passed, such as 9, as well as for day 10. The energy limit
// is tested for day 10, the day reached.
INSTANTIATE_TEST_SUITE_P(NextDay, MissingDayRow,
                         ::testing::Values(MissingRow{"JsonL2/end/day", 9, true}, MissingRow{"JsonL2/end/day", 10, true},
                                           MissingRow{"Json/Town/day", 10, false}),
                         [](const ::testing::TestParamInfo<MissingRow>& p) { return "case" + std::to_string(p.index); });

}  // namespace
