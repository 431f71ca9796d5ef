// The run's sums at the ends of the int range: gold, return power, stack quantities, favour and
// counters stop at the bound; a negative amount to pay is refused; bought points read from the
// file are put back into 0 to 100; a buff's round countdown stops at 0.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/battle/Buff.h"
#include "game/state/GameSaveMaster.h"
#include "game/state/GameSavePartner.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GameSaveTown.h"
#include "game/state/NumberSys.h"
#include "tests/game/state/StateFixture.h"

namespace {

using Battle::BattleAttr;
using engine::LogType;
using Player = Data::GameSave::Player;
using Partner = Data::GameSave::Partner;
using Town = Data::GameSave::Town;

// The tests drive the state's static functions with amounts at or near INT_MIN and INT_MAX and
// compare the result with the bound. They use the fixture's store to plant saved values before a
// load, and its log to check the warnings.
class RunLimitsTest : public StateFixture {};

TEST_F(RunLimitsTest, GoldReturnPowerAndStacksStopAtTheIntRange) {
  // Lets the same cases run over four different sums. Functions that already return the new total
  // are used directly, while AddMoney and PushItem are wrapped to read the value back.
  struct Sum {
    const char* name;
    std::function<void(int)> set;
    std::function<int(int)> add;  // the value after adding
  };
  const std::vector<Sum> sums{
      {"AddMoney",
       [](int v) {
         // Money is set by emptying the purse and adding. DelMoney leaves 0 even when the amount
         // is more than the purse holds, so nothing carries over from the case before.
         Player::DelMoney(INT_MAX);  // an empty purse, whatever it held
         Player::AddMoney(v);
       },
       [](int add) {
         Player::AddMoney(add);
         return Player::GetMoney();
       }},
      {"AddGoPower", Player::SetGoPower, Player::AddGoPower},
      {"AddNowRoundGoPower", Player::SetNowRoundGoPower, Player::AddNowRoundGoPower},
      {"PushItem", [](int v) { Player::ItemList.clear(), Player::PushItem(5, v); },
       [](int add) {
         Player::PushItem(5, add);
         return Player::GetItemQuantityInID(5);
       }},
  };
  struct Case {
    int start, add, after;
  };
  // The first four sums would leave the range: INT_MAX - 1 + 5 is 4 too many and stops at INT_MAX.
  // The last two fit and must come out exact, even with INT_MAX as the amount.
  const Case cases[] = {{INT_MAX - 1, 5, INT_MAX}, {INT_MAX, INT_MAX, INT_MAX}, {INT_MIN + 1, -5, INT_MIN},
                        {INT_MIN, INT_MIN, INT_MIN}, {7, -3, 4},                   {-2, INT_MAX, INT_MAX - 2}};
  for (const Sum& sum : sums)
    for (const Case& c : cases) {
      sum.set(c.start);
      EXPECT_EQ(sum.add(c.add), c.after) << sum.name << " " << c.start << " + " << c.add;
    }

  // Taking from a stack: a negative count is an odd add, still within the range.
  Player::ItemList.clear();
  Player::PushItem(5, INT_MAX);
  // Taking -1 from a full stack would make INT_MAX + 1, so the quantity stays where it is and the
  // call still succeeds.
  EXPECT_TRUE(Player::PullItem(5, -1));
  EXPECT_EQ(Player::GetItemQuantityInID(5), INT_MAX);
  // INT_MIN has no positive counterpart in an int, so the amount cannot simply be negated before
  // it is added.
  Player::DelListIDItem(5, INT_MIN);
  EXPECT_EQ(Player::GetItemQuantityInID(5), INT_MAX);
  // Taking the full quantity removes the entry itself instead of leaving one with quantity 0.
  Player::DelListIDItem(5, INT_MAX);
  EXPECT_TRUE(Player::ItemList.empty());

  Player::SetGoPower(INT_MAX);
  Player::SetNowRoundGoPower(5);
  Player::Reset();  // the run's return power is banked
  EXPECT_EQ(Player::GetGoPower(), INT_MAX);

  Partner::SetPartner(101, 100);
  // 100 less INT_MIN is 2147483748, which is past INT_MAX.
  Partner::DelPartner(101, INT_MIN);
  EXPECT_EQ(Partner::GetPartner(101), INT_MAX);
  Partner::AddPartner(102, INT_MIN);
  EXPECT_EQ(Partner::GetPartner(102), INT_MIN);
}

TEST_F(RunLimitsTest, ANegativeAmountToPayOrTakeIsRefusedWithAWarning) {
  Player::AddMoney(10);
  Player::SetGoPower(10);
  Player::SetNowRoundGoPower(10);
  // Without the refusal, paying -5 would turn 10 gold into 15.
  EXPECT_FALSE(Player::DelMoney(-5));
  EXPECT_FALSE(Player::DelMoney(INT_MIN));
  EXPECT_FALSE(Player::SubGoPower(-5));
  // This one returns the amount left, not a success flag, so a refusal shows as an unchanged 10.
  EXPECT_EQ(Player::DelNowRoundGoPower(INT_MIN), 10);
  EXPECT_EQ(Player::GetMoney(), 10);
  EXPECT_EQ(Player::GetGoPower(), 10);
  for (const char* rule : {"DelMoney 的数额 -5 为负数", "DelMoney 的数额 -2147483648", "SubGoPower 的数额 -5",
                           "DelNowRoundGoPower 的数额 -2147483648"})
    EXPECT_TRUE(log->Contains(LogType::Warning, rule)) << rule;
  // False does not mean that nothing changed: a negative amount leaves the purse alone, but one
  // that is too large takes all of it.
  EXPECT_FALSE(Player::DelMoney(INT_MAX));  // an overdraft still empties the purse
  EXPECT_EQ(Player::GetMoney(), 0);
}

TEST_F(RunLimitsTest, SavedCountsAtTheBoundAndBoughtPointsOutsideTheCapAreKeptInRange) {
  // The values have to be in the store before LoadLastSave, since the correction happens on
  // loading. Of the six, only -5, 1000 and INT_MIN are out of range.
  store->Save("Player.AttrValue", Data::AttrValue{-5, 1000, 3, 0, 100, INT_MIN});
  store->Save("Player.Respawn", INT_MAX);
  store->Save("Town.TownConditionCount", engine::OrderedMap<int, int>{{7, INT_MAX}});
  Data::GameSave::Master::LoadLastSave();
  EXPECT_EQ(Player::PlayerAttr, (Data::AttrValue{0, 100, 3, 0, 100, 0}));
  for (const char* warning : {"Player.AttrValue 的 PH 为 -5, 超出 0 到 100, 已改为 0",
                              "Player.AttrValue 的 CP 为 1000, 超出 0 到 100, 已改为 100", "的 FC 为 -2147483648"})
    EXPECT_TRUE(log->Contains(LogType::Warning, warning)) << warning;
  EXPECT_FALSE(log->Contains(LogType::Warning, "的 AGI"));
  // The costs follow from the corrected values: PH at 0 pays for level 1, and CP at the cap of 100
  // has no further level to pay for.
  EXPECT_EQ(Player::PlayerAttr.CalculateCost(BattleAttr::PH), Sys::NumberSys::NextLevelSoulConsume(1));
  EXPECT_EQ(Player::PlayerAttr.CalculateCost(BattleAttr::CP), 0);
  int refund = 0;
  // Two attributes stand at 100 and one at 3, so the refund is levels 1 to 100 twice plus levels 1
  // to 3. Those at 0 add nothing.
  for (int n = 1; n <= 100; ++n) refund += 2 * Sys::NumberSys::NextLevelSoulConsume(n);
  for (int n = 1; n <= 3; ++n) refund += Sys::NumberSys::NextLevelSoulConsume(n);
  EXPECT_EQ(Player::PlayerAttr.ResetCost(), refund);

  Town::AddConditionCount(7);
  EXPECT_EQ(Town::GetConditionCount(7), INT_MAX);
  // The respawn count was loaded at INT_MAX and must not wrap when a new run begins.
  Data::GameSave::Master::ResetNew();
  EXPECT_EQ(Player::GetReSpawn(), INT_MAX);
}

TEST_F(RunLimitsTest, ABuffsCountdownStopsAtZeroAndMinusOneNeverRunsOut) {
  // Only -1 is kept as it is. Other negative rounds go to 0, including INT_MIN, where subtracting
  // 1 would overflow, and 0 stays 0 so that it never turns into the endless -1.
  for (auto [before, after] : {std::pair{INT_MIN, 0}, {3, 2}, {1, 0}, {0, 0}, {-5, 0}, {-1, -1}, {INT_MAX, INT_MAX - 1}}) {
    Battle::Buff buff;
    buff.Round = before;
    buff.NextRound();
    EXPECT_EQ(buff.Round, after) << before;
  }
}

}  // namespace
