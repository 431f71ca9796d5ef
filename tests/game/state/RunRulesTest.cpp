// The rules by which the game changes a run: inventories, gold, return power, story attributes,
// talents, achievements, favour, the exploring team, marks, points and the town message log.
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/state/GameSaveAbyss.h"
#include "game/state/GameSavePartner.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GameSaveTown.h"
#include "tests/game/state/StateFixture.h"

namespace {

using Battle::BattleAttr;
using Player = Data::GameSave::Player;
using Partner = Data::GameSave::Partner;
using Town = Data::GameSave::Town;
using Abyss = Data::GameSave::Abyss;
using Stacks = std::vector<std::pair<int, int>>;

// Drives the static state of Player, Partner, Town and Abyss directly and reads it back after each
// call. The fixture clears that state and the tables before and after a test, so no test sees
// another's leftovers, but steps inside one test build on each other. Items and SetItems go
// straight to Player::ItemList as ordered id and count pairs, which keeps stack order, repeated
// ids and empty stacks visible where a quantity getter would not. Quality and Points make table
// rows with a single field set, for the rules that look an id up in a table.
Stacks Items() {
  Stacks out;
  for (const auto& s : Player::ItemList) out.emplace_back(s->ID, s->Quantity);
  return out;
}
// Writes the list directly because PushItem would merge a repeated id into its first stack; only
// this way can a test start from {5, 1}, {5, 3}.
void SetItems(const Stacks& stacks) {
  Player::ItemList.clear();
  for (auto [id, count] : stacks)
    Player::ItemList.push_back(std::make_shared<Data::ItemData::ItemSave>(Data::ItemData::ItemSave{id, count}));
}

// Row appears only as the return type, so it can't be deduced and callers have to name it.
template <class Row>
Row Quality(int quality) {
  Row row;
  row.Quality = quality;
  return row;
}

Data::AchTable Points(int points) {
  Data::AchTable row;
  row.Point = points;
  return row;
}

class RunRulesTest : public StateFixture {};

TEST_F(RunRulesTest, StacksGrowOnTheFirstStackAndATestedPullLeavesAnEmptyStack) {
  Player::PushItem(5, 2);
  Player::PushItem(5, 2);
  EXPECT_EQ(Items(), (Stacks{{5, 4}}));
  // Asking for exactly what is there succeeds: 4 - 4 leaves {5, 0} in the list. The next two pulls
  // fail for different reasons, id 5 for lack of quantity and id 6 for lack of a stack, while
  // GetItemQuantityInID answers 0 for both.
  EXPECT_TRUE(Player::PullItem(5, 4));
  EXPECT_EQ(Items(), (Stacks{{5, 0}}));
  EXPECT_FALSE(Player::PullItem(5, 1));
  EXPECT_FALSE(Player::PullItem(6, 1));
  EXPECT_EQ(Player::GetItemQuantityInID(5), 0);
  EXPECT_EQ(Player::GetItemQuantityInID(6), 0);

  SetItems({{5, 1}, {5, 3}});  // stacks appended by other code: every rule acts on the first
  Player::PushItem(5, 2);
  // 1 + 2 = 3 on the first stack; the second already held 3 and is untouched.
  EXPECT_EQ(Items(), (Stacks{{5, 3}, {5, 3}}));
  Player::PushGift(8, 1);
  // A refused pull must take nothing, or the pull of 1 right after it would fail. The emptied gift
  // stack then stays in the list, as with items.
  EXPECT_FALSE(Player::PullGift(8, 2));
  EXPECT_TRUE(Player::PullGift(8, 1));
  EXPECT_EQ(Player::GiftList.size(), 1u);
}

TEST_F(RunRulesTest, UntestedTakesAndRemovalsByIdList) {
  struct Case {
    Stacks before;
    int take;
    Stacks after;
  };
  // Unlike PullItem, a stack taken down to nothing is erased: 4 of 4 removes it, 4 of 5 leaves 1,
  // and 9 of 3 removes it without going negative. In the last case only the first stack of 5 pays,
  // 5 - 4 = 1, and the 9 behind it stays.
  for (const Case& c : {Case{{{5, 4}}, 4, {}}, Case{{{5, 5}}, 4, {{5, 1}}}, Case{{{5, 3}}, 9, {}},
                        Case{{{7, 2}, {5, 5}, {5, 9}}, 4, {{7, 2}, {5, 1}, {5, 9}}}}) {
    SetItems(c.before);
    Player::DelListIDItem(5, c.take);
    EXPECT_EQ(Items(), c.after) << c.take;
  }
  SetItems({{5, 1}, {7, 2}, {5, 3}});
  // This form takes ids without counts: both stacks of 5 go whole, whatever they hold, and 9,
  // which has no stack, is passed over.
  Player::DelListIDItem(std::vector<int>{5, 5, 9});
  EXPECT_EQ(Items(), (Stacks{{7, 2}}));

  Player::PushFood(3, 2);
  // Food follows the erasing rule: 2 - 1 leaves a stack of 1, and taking the last one removes the
  // stack itself.
  Player::PullFood(3, 1);
  EXPECT_EQ(Player::GetFoodQuantityInID(3), 1);
  Player::PullFood(3, 1);
  EXPECT_TRUE(Player::FoodList.empty());
}

TEST_F(RunRulesTest, QualitySixStacksCountOnlyWithTheirRow) {
  Sys::JsReader::ItemTables.Add(1, Quality<Data::ItemData::ItemTable>(6));
  Sys::JsReader::ItemTables.Add(2, Quality<Data::ItemData::ItemTable>(5));
  Sys::JsReader::GiftTables.Add(3, Quality<Data::ItemData::GiftTable>(6));
  // Only the two stacks of id 1 qualify: id 2 has a row of quality 5, and id 99 has no row, which
  // has to be skipped rather than fail the count.
  SetItems({{1, 0}, {2, 4}, {99, 1}, {1, 2}});
  EXPECT_EQ(Player::GetLv6ItemLen(), 2);
  Player::PushGift(3, 1);
  EXPECT_EQ(Player::GetLv6GiftLen(), 1);
  EXPECT_EQ(Player::GetLv6FoodLen(), 0);
}

TEST_F(RunRulesTest, EquipmentByPositionFailsOutsideTheList) {
  auto a = std::make_shared<Data::ItemData::EquipSave>();
  a->ID = 5001;
  Player::PushEquip(a);
  EXPECT_EQ(Player::PullEquip(0), a);  // the very piece, left in place
  EXPECT_EQ(Player::EquipList.size(), 1u);
  // With one piece in the list, position 1 is the first invalid one, and a negative position must
  // be caught too. Both calls throw without removing anything, so position 0 is still there for
  // the deletion below.
  EXPECT_THROW(Player::PullEquip(1), std::out_of_range);
  EXPECT_THROW(Player::DelEquip(-1), std::out_of_range);
  Player::DelEquip(0);
  EXPECT_TRUE(Player::EquipList.empty());
}

TEST_F(RunRulesTest, GoldAndReturnPower) {
  Player::AddMoney(20);
  EXPECT_FALSE(Player::DelMoney(30));
  EXPECT_EQ(Player::GetMoney(), 0);  // an overdraft empties the purse
  Player::AddMoney(20);
  // Paying the exact amount also ends at 0, so only the return value tells a payment from an
  // overdraft.
  EXPECT_TRUE(Player::DelMoney(20));
  EXPECT_EQ(Player::GetMoney(), 0);

  Player::SetNowRoundGoPower(4);
  // The current round's power has a floor: 4 - 10 gives 0, and the call returns the new value.
  // That 0 is also the base of the next line, 0 + 7 = 7.
  EXPECT_EQ(Player::DelNowRoundGoPower(10), 0);
  EXPECT_EQ(Player::AddNowRoundGoPower(7), 7);
  Player::SetGoPower(4);
  // The other power refuses instead of flooring: 10 from 4 returns false and leaves 4. Swapping
  // the two rules would silently drain what a refused payment should keep.
  EXPECT_FALSE(Player::SubGoPower(10));
  EXPECT_EQ(Player::GetGoPower(), 4);
  EXPECT_TRUE(Player::SubGoPower(4));
  EXPECT_EQ(Player::AddGoPower(3), 3);
}

TEST_F(RunRulesTest, StoryAttributeChangesTouchOnlyPrimariesAndNeverGoBelowOne) {
  // Taking 10 gives 0, 1 and 2 before the floor, so 10 ends at 1, 11 lands on 1 by itself and 12
  // stays at 2. That last PH of 2 is still there for the final comparison of this test.
  for (auto [raw, after] : {std::pair{10, 1}, {11, 1}, {12, 2}}) {
    Player::EventPoint.PH = raw;
    Player::DelEventPoint(BattleAttr::PH, 10);
    EXPECT_EQ(Player::EventPoint.PH, after) << raw;
  }
  Player::PushEventPoint(BattleAttr::FC, 5);
  EXPECT_EQ(Player::EventPoint.FC, 5);
  // PS is not one of the stored points, so neither call may change anything. Comparing the whole
  // record shows it: PH is 2 from the loop, FC is 5 and the others are still 0, not raised to the
  // floor of 1.
  Player::PushEventPoint(BattleAttr::PS, 5);
  Player::DelEventPoint(BattleAttr::PS, 5);
  EXPECT_EQ(Player::EventPoint, (Data::AttrAllValue{2, 0, 0, 0, 0, 5}));
}

TEST_F(RunRulesTest, TalentsAndAchievements) {
  Player::SetTalent({{1003, false}, {1001, true}, {1002, true}});
  EXPECT_EQ(Player::GetTrueTalent(), (std::vector<int>{1001, 1002}));
  // A talent held as false and one missing from the map both read as not active.
  EXPECT_FALSE(Player::GetTalent(1003));
  EXPECT_FALSE(Player::HasTalentAndTrue(1004));
  EXPECT_TRUE(Player::HasTalentAndTrue(1002));
  Player::SetTalent(Player::GetTalent());  // replacing the map by itself keeps it
  // Entries are counted whatever their value, so the false 1003 is among the three.
  EXPECT_EQ(Player::GetTalent().Size(), 3u);
  Player::ClearTalent();
  EXPECT_TRUE(Player::GetTalent().Empty());

  Sys::JsReader::AchTable.Add(1, Points(10));
  Sys::JsReader::AchTable.Add(2, Points(5));
  Sys::JsReader::AchTable.Add(3, Points(1));
  // Achievement 42 has no row and adds no points. Row 3 has a point but was not earned, so the
  // total after CopyAch is 10 + 5 = 15 and not 16.
  Player::Ach = {1, 42};
  Player::AchNow = {2};
  EXPECT_TRUE(Player::HasAch(2));
  EXPECT_EQ(Player::GetAchPoint(), 10);  // this run's achievement counts after the next reset
  Player::CopyAch();
  EXPECT_EQ(Player::GetAchPoint(), 15);
}

TEST_F(RunRulesTest, FavourIsCappedFlooredAndStartsAtNinetyWithItsTalent) {
  // This read matters: it records 101 at 0 while the talent is off, so the talent set next can't
  // lift it. 102 is first read with the talent on and starts at 90.
  EXPECT_EQ(Partner::GetPartner(101), 0);
  Player::SetTalent({{1009, true}});
  EXPECT_EQ(Partner::GetPartner(102), 90);
  EXPECT_EQ(Partner::GetPartner(101), 0);  // recorded by the first read

  Partner::SetPartner(101, 880);
  // 880 + 50 = 930 is cut to 900, and adding 1 at the cap changes nothing.
  Partner::AddPartner(101, 50);
  EXPECT_EQ(Partner::GetPartner(101), 900);
  Partner::AddPartner(101, 1);
  EXPECT_EQ(Partner::GetPartner(101), 900);
  Partner::AddPartner(103, 1000);  // first add: no 90 of the talent, capped, slots given
  EXPECT_EQ(Partner::GetPartner(103), 900);
  EXPECT_EQ(Partner::GetFigureEquipClass(103)->当前槽位装备(EnumGroup::Equip::武器), nullptr);

  Partner::DelPartner(104, 10);  // not yet known: nothing, not even recorded
  // The talent goes before the read so that a 0 is telling: had DelPartner recorded 104 with the
  // talent's 90, that record would still show here.
  Player::ClearTalent();
  EXPECT_EQ(Partner::GetPartner(104), 0);

  Partner::SetPartner(105, 120);
  ASSERT_TRUE(Partner::FigureTeamUp(105));
  // 120 - 30 = 90 falls below the 100 needed to join, so the partner also leaves the team. The
  // later 120 - 500 stops at 0.
  Partner::DelPartner(105, 30);
  EXPECT_EQ(Partner::GetPartner(105), 90);
  EXPECT_FALSE(Partner::FigureInTheTeam(105));
  Partner::SetPartner(105, 120);
  Partner::DelPartner(105, 500);
  EXPECT_EQ(Partner::GetPartner(105), 0);
}

TEST_F(RunRulesTest, TheTeamTakesOnePartnerOrTwoWithItsTalent) {
  for (int id : {101, 102, 103}) Partner::SetPartner(id, 100);
  Partner::SetPartner(104, 99);
  // 99 is one short; exactly 100 is enough.
  EXPECT_FALSE(Partner::FigureTeamUp(104));
  EXPECT_TRUE(Partner::FigureTeamUp(101));
  // 101 is already a member, and 102 is refused because the team has one place without talent
  // 1014. With it the second place opens, but 103 still finds the team full.
  EXPECT_FALSE(Partner::FigureTeamUp(101));
  EXPECT_FALSE(Partner::FigureTeamUp(102));
  Player::SetTalent({{1014, true}});
  EXPECT_TRUE(Partner::FigureTeamUp(102));
  EXPECT_FALSE(Partner::FigureTeamUp(103));
  Player::ClearTalent();  // losing the talent keeps the second member
  EXPECT_EQ(Partner::FigureTeam(), (std::vector<int>{101, 102}));
  EXPECT_TRUE(Partner::FigureTeamDown(101));
  EXPECT_FALSE(Partner::FigureTeamDown(101));
  EXPECT_EQ(Partner::FigureTeam(), (std::vector<int>{102}));

  auto slots = Partner::GetFigureEquipClass(106);
  EXPECT_EQ(Partner::GetFigureEquipClass(106), slots);  // recorded, the same record each time
}

TEST_F(RunRulesTest, MarksPointsCountersAndTheMessageLog) {
  EXPECT_EQ(Town::MarkPull("never"), 0);
  EXPECT_FALSE(Town::MarkHas("never"));  // reading adds nothing
  Town::MarkPush("m", 2);
  // A push replaces the value instead of adding: 2 then -3 reads -3, not -1. Town and Abyss keep
  // separate marks, so the same name is unknown to Abyss until it is pushed there.
  Town::MarkPush("m", -3);
  EXPECT_EQ(Town::MarkPull("m"), -3);
  EXPECT_EQ(Abyss::MarkPull("m"), 0);
  EXPECT_FALSE(Abyss::MarkHas("m"));
  Abyss::MarkPush("m", 4);
  EXPECT_EQ(Abyss::MarkPull("m"), 4);

  Town::SetPoint(3);
  Town::SetPoint(3);
  EXPECT_TRUE(Town::GetPoint(3));
  EXPECT_FALSE(Town::GetPoint(4));
  EXPECT_EQ(Town::GetConditionCount(8), 0);
  Town::AddConditionCount(9);
  Town::AddConditionCount(9);
  EXPECT_EQ(Town::GetConditionCount(9), 2);

  // 33 messages numbered 0 to 32 go in and 32 are kept, so the oldest, 0, drops out and the front
  // is 1. The size is asserted first because front and back need a non-empty list.
  for (int i = 0; i < 33; ++i) {
    Data::MsgRecord m;
    m.EventID = i;
    Town::PushNewMsg(m);
  }
  ASSERT_EQ(Town::TownMsg.size(), 32u);
  EXPECT_EQ(Town::TownMsg.front().EventID, 1);
  EXPECT_EQ(Town::TownMsg.back().EventID, 32);
}

}  // namespace
