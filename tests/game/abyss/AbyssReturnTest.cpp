// The return to town from the end window on the whole scene: what reaches the inventory, the
// return power, the days passed, the saves and payloads, once per way home, and an ending that
// the day advance opens.
#include <string>
#include <vector>

#include "game/ui/LoadDataWindow.h"
#include "game/ui/SettingWindow.h"
#include "tests/game/abyss/AbyssHomeFixture.h"

namespace {

using Player = Data::GameSave::Player;

class AbyssReturnTest : public AbyssHomeFixture {
 protected:
  UI::LoadDataWindow& Busy() { return *gm->loadDataWindow; }
  void Return() { Click("Canvas/AbyssEndWindow/backTownBtn"); }
};

TEST_F(AbyssReturnTest, TheReturnBanksTheBagsInOrderThenAdvancesTheDayAndSaves) {
  Bags({{FirstItem + 6, 1}, {FirstItem + 1, 2}}, {FirstEquip + 4, FirstEquip + 2});
  Player::AddNowRoundGoPower(10);
  Screen().goPowerGet = 4;
  Screen().BackGround();
  Return();
  For(100);
  EXPECT_TRUE(Busy().IsOpen());
  EXPECT_TRUE(Inventory().empty());  // nothing before the overlay's 150 ms
  For(100);
  EXPECT_EQ(Inventory(), (std::vector<std::pair<int, int>>{{FirstItem + 6, 1}, {FirstItem + 1, 2}}));
  EXPECT_EQ(Equipment(), (std::vector<int>{FirstEquip + 4, FirstEquip + 2}));
  EXPECT_EQ(Player::GetNowRoundGoPower(), 14);
  EXPECT_EQ(Player::Day, 6);
  EXPECT_TRUE(Saved("Player.Day"));
  EXPECT_TRUE(Saved("Player.ItemList"));
  EXPECT_FALSE(Screen().Owner().ActiveSelf());
  EXPECT_FALSE(TakesInput(End().Owner()));
  EXPECT_EQ(End().itemList->ChildCount(), 0u);
  EXPECT_EQ(heard.music, std::vector<int>{1});
  EXPECT_EQ(heard.town, (std::vector<std::pair<bool, bool>>{{true, false}, {true, false}}));
  For(500);
  EXPECT_FALSE(Busy().IsOpen());
}

TEST_F(AbyssReturnTest, DeathPassesThreeDaysEveryOtherWayOne) {
  using Way = void (*)(UI::Abyss&);
  const struct {
    Way way;  // null: the return without a way home
    int status;
    int day;
  } cases[] = {
      {nullptr, -5, 6},  // first: a screen that never took a way home
      {[](UI::Abyss& a) { a.BackGround(); }, -5, 6}, {[](UI::Abyss& a) { a.MandatoryBackGround(); }, -5, 6}, {[](UI::Abyss& a) { a.GetAway(); }, -5, 6},
      {[](UI::Abyss& a) { a.Transmit(); }, -3, 6},   {[](UI::Abyss& a) { a.PlayerDead(); }, -4, 8},
  };
  for (const auto& c : cases) {
    Player::Day = 5;
    Screen()._backStatus = 1;
    Screen().Open();
    if (c.way) c.way(Screen());
    (void)Screen().BackTownFunc();
    For(500);
    EXPECT_EQ(Screen()._backStatus, c.status);
    EXPECT_EQ(Player::Day, c.day) << c.status;
  }
}

TEST_F(AbyssReturnTest, ASecondReturnWhileOrAfterTheFirstRunsChangesNothing) {
  Bags({{FirstItem + 1, 2}});
  Screen().goPowerGet = 4;
  Screen().BackGround();
  Return();
  For(50);
  Return();
  For(500);
  Return();
  (void)Screen().BackTownFunc();
  For(500);
  EXPECT_EQ(Inventory(), (std::vector<std::pair<int, int>>{{FirstItem + 1, 2}}));
  EXPECT_EQ(Player::GetNowRoundGoPower(), 4);
  EXPECT_EQ(Player::Day, 6);
  EXPECT_EQ(heard.music, std::vector<int>{1});
  EXPECT_TRUE(sink->Contains(engine::LogType::Warning, "不再重复返回"));
}

TEST_F(AbyssReturnTest, AnEndingOpenedByTheDayAdvanceClosesTheScreenWithoutSavingOrTheTownPayload) {
  Ending(10001, 6, Holding());
  Bags({{FirstItem + 1, 2}});
  Screen().BackGround();
  Return();
  For(500);
  EXPECT_EQ(gm->_endType, 10001);
  EXPECT_TRUE(TakesInput(EndWindow().Owner()));
  EXPECT_FALSE(Screen().Owner().ActiveSelf());
  EXPECT_FALSE(Saved("Player.Day"));
  EXPECT_FALSE(Saved("Player.ItemList"));
  // The ending's own payload is the last: the town's give-up button stays hidden over it.
  ASSERT_FALSE(heard.town.empty());
  EXPECT_EQ(heard.town.back(), (std::pair<bool, bool>{false, false}));
  EXPECT_FALSE(Ui().settingWindow->restartSaveBtn->Owner().ActiveSelf());
  EXPECT_FALSE(Busy().IsOpen());
}

TEST_F(AbyssReturnTest, AStorysEndingBanksNeitherBagsNorReturnPower) {
  Ending(10100, 99, Failing());
  Bags({{FirstItem + 1, 2}});
  Screen().goPowerGet = 4;
  Screen().EndChange(10100);
  For(500);
  EXPECT_EQ(gm->_endType, 10100);
  EXPECT_FALSE(Screen().Owner().ActiveSelf());
  EXPECT_TRUE(Inventory().empty());
  EXPECT_EQ(Player::GetNowRoundGoPower(), 0);
  EXPECT_EQ(Player::Day, 5);
  (void)Screen().BackTownFunc();  // refused after the ending
  For(500);
  EXPECT_TRUE(Inventory().empty());
  EXPECT_EQ(Player::Day, 5);
}

}  // namespace
