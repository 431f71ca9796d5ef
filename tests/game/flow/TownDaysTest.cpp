/*
 * Checks what the day counter changes in the town: the map buttons, the day window and its text,
 * the energy ad and the status labels. The tests write the static save state first, then call a
 * refresh method or NextDay, and read the widgets afterwards. That order matters, because the
 * widgets take their values at the refresh and do not follow the state by themselves.
 */
#include <string>
#include <vector>

#include "engine/widgets/Button.h"
#include "game/events/AdEvents.h"
#include "game/events/TownEvents.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GameSaveTown.h"
#include "game/ui/SettingWindow.h"
#include "game/ui/UIManager.h"
#include "tests/game/flow/DaysFixture.h"

namespace {

using Player = Data::GameSave::Player;

class TownDaysTest : public DaysFixture {
 protected:
  // The day rows go on top of the base set-up. They supply the texts the tests expect, such as
  // 第4天的事 for day 4.
  void SetUp() override {
    DaysFixture::SetUp();
    DayRows(0, 20);
  }
  // Lists the buttons in the order of btnMap. ActiveSelf looks at a button's own switch, so the
  // result does not depend on whether the town window is open.
  std::vector<std::string> ShownMapButtons() {
    std::vector<std::string> shown;
    for (const auto& button : Town().btnMap)
      if (button->ActiveSelf()) shown.push_back(button->Name());
    return shown;
  }
  bool AdOffered() { return Town().addEnergyBtn->Owner().ActiveSelf(); }
};

// A day and how many buttons, counted from the front of the map order, are shown on it.
struct MapDay {
  int day;
  std::size_t buttons;
};

class MapButtonsByDay : public TownDaysTest, public ::testing::WithParamInterface<MapDay> {};

TEST_P(MapButtonsByDay, TheFirstButtonsInMapOrder) {
  const std::vector<std::string> order{"居民区", "集市", "学校", "探窟协会", "深渊", "广场"};
  // Hides the buttons first, because the refresh by day only switches buttons on.
  Town().Init();
  Player::Day = GetParam().day;
  gm->RefMapBtn();
  // Takes the expected names from the front of the order: day 5 has 5 buttons, which ends the list
  // at 深渊.
  EXPECT_EQ(ShownMapButtons(), std::vector<std::string>(order.begin(), order.begin() + GetParam().buttons));
  EXPECT_EQ(Town().dayText->text, "第" + std::to_string(GetParam().day) + "天");
}

// Day 3 opens two buttons at once, from 2 to 4. Days 4 and 6 add none, day 7 brings the sixth, and
// day 40 shows that the count stays there. A negative day shows nothing.
INSTANTIATE_TEST_SUITE_P(RefMapBtn, MapButtonsByDay,
                         ::testing::Values(MapDay{-1, 0}, MapDay{0, 1}, MapDay{1, 1}, MapDay{2, 2}, MapDay{3, 4},
                                           MapDay{4, 4}, MapDay{5, 5}, MapDay{6, 5}, MapDay{7, 6}, MapDay{40, 6}),
                         [](const ::testing::TestParamInfo<MapDay>& p) { return "case" + std::to_string(p.index); });

TEST_F(TownDaysTest, MapButtonsAreNeverSwitchedOffByTheDays) {
  Town().MapBtnDisplay(6);
  // The smaller number must leave the six buttons of the previous call on.
  Town().MapBtnDisplay(4);
  EXPECT_EQ(ShownMapButtons().size(), 6u);
  Town().Init();  // a new run hides them, and the markers
  EXPECT_TRUE(ShownMapButtons().empty());
  for (const auto& marker : Town().btnPoint) EXPECT_FALSE(marker->ActiveSelf());
}

TEST_F(TownDaysTest, DayZeroShowsItsTextInTheDayWindow) {
  Player::Day = 0;
  gm->RefMapBtn();
  EXPECT_TRUE(TakesInput(DayWindow().Owner()));
  EXPECT_EQ(DayInfo(), "第0天的事");
  EXPECT_EQ(DayWindow().button1infoText->text, "点击继续");
  Player::Day = 1;
  // Closed by hand before the second refresh, so the window could take input again only if day 1
  // opened it.
  DayWindow().Close();
  gm->RefMapBtn();
  EXPECT_FALSE(TakesInput(DayWindow().Owner()));
}

// The value of NowDayAdOpen goes into used: true means the day's ad is already spent.
struct AdDay {
  int day;
  bool used;
  bool offered;
};

class EnergyAdByDay : public TownDaysTest, public ::testing::WithParamInterface<AdDay> {};

TEST_P(EnergyAdByDay, OnEveryFifthDayOnce) {
  Player::Day = GetParam().day;
  Data::GameSave::Town::NowDayAdOpen = GetParam().used;
  Town().RefAdBtn();
  EXPECT_EQ(AdOffered(), GetParam().offered);
}

// Days 0 and -5 are multiples of five too, yet they offer nothing, so the day must also be
// positive. The two cases for day 5 differ only in whether the ad was used.
INSTANTIATE_TEST_SUITE_P(RefAdBtn, EnergyAdByDay,
                         ::testing::Values(AdDay{0, false, false}, AdDay{5, true, false}, AdDay{5, false, true},
                                           AdDay{6, false, false}, AdDay{10, false, true}, AdDay{-5, false, false}),
                         [](const ::testing::TestParamInfo<AdDay>& p) { return "case" + std::to_string(p.index); });

TEST_F(TownDaysTest, TheNextDayOffersTheAdAgain) {
  Player::Day = 4;
  Data::GameSave::Town::NowDayAdOpen = true;
  // Moves on to day 5, a day with an ad. The offer appears only if the used mark set above is
  // cleared on the way.
  gm->NextDay(0);
  EXPECT_TRUE(AdOffered());
}

TEST_F(TownDaysTest, AVerifiedEnergyAdGrantsASecondDayOfEnergyOnceAndSavesNothing) {
  Player::Day = 5;
  Player::Energy = 2;
  Town().RefAdBtn();
  // The handler serves one ad: it is gone after the first end event, whatever the result. Without
  // that, a later ad would grant energy again.
  EventManager::Register(gm, &GameManager::GetEnergy);
  EventManager::Broadcast(Event::Ad::AdPlayEndEvent{{}, true});
  EXPECT_EQ(Player::Energy, 2 + 15);
  EXPECT_TRUE(Data::GameSave::Town::NowDayAdOpen);
  EXPECT_FALSE(AdOffered());
  For(10);  // the status texts at the end of the frame
  EXPECT_EQ(Town().playerEnergyText->text, "17");
  EventManager::Broadcast(Event::Ad::AdPlayEndEvent{{}, true});  // unregistered: no second grant
  EXPECT_EQ(Player::Energy, 17);
  // The grant changes the state in memory only, so neither key is found in the store.
  EXPECT_FALSE(Saved("Player.Energy"));
  EXPECT_FALSE(Saved("Town.NowDayAdOpen"));
}

TEST_F(TownDaysTest, AnUnverifiedEnergyAdGrantsNothing) {
  Player::Day = 5;
  Player::Energy = 2;
  Town().RefAdBtn();
  EventManager::Register(gm, &GameManager::GetEnergy);
  EventManager::Broadcast(Event::Ad::AdPlayEndEvent{{}, false});
  // The failed ad already used up the handler, so a verified event that follows has nobody to
  // grant the energy.
  EventManager::Broadcast(Event::Ad::AdPlayEndEvent{{}, true});
  EXPECT_EQ(Player::Energy, 2);
  EXPECT_FALSE(Data::GameSave::Town::NowDayAdOpen);
  EXPECT_TRUE(AdOffered());
}

TEST_F(TownDaysTest, TheDayButtonFirstSkipsTheTypingThenCloses) {
  Player::Day = 3;
  gm->NextDay(0);
  // Long enough for the typing to start but too short for it to finish.
  For(50);
  // A reference and not a copy, so the check after the click reads the label's new text.
  const std::string& text = DayWindow().infoText->text;
  EXPECT_NE(text, "第4天的事");  // still typing
  DayWindow().button1->Click();
  EXPECT_EQ(text, "第4天的事");
  EXPECT_TRUE(DayWindow().GetPlayEnd());
  EXPECT_TRUE(TakesInput(DayWindow().Owner()));
  DayWindow().button1->Click();
  EXPECT_FALSE(TakesInput(DayWindow().Owner()));
  EXPECT_EQ(State(DayWindow().Owner()), "Close");
}

TEST_F(TownDaysTest, EnteringTheTownShowsItsStateAndTheRestartButton) {
  // The state is set before the town is entered, because the labels show the values of that
  // moment. Day 7 is the first day with six map buttons.
  Player::Day = 7;
  Player::AddMoney(120);
  Player::SetNowRoundGoPower(33);
  Player::Energy = 21;
  Town().Open();
  gm->InTown();
  EXPECT_EQ(Town().dayText->text, "第7天");
  EXPECT_EQ(ShownMapButtons().size(), 6u);
  EXPECT_EQ(Town().playerMoneyText->text, "120");
  EXPECT_EQ(Town().playerEnergyText->text, "21");
  EXPECT_EQ(Town().playerGoPowerText->text, "33");
  EXPECT_EQ(Town().levelText->text, "1");  // no points bought: each primary at its least
  auto& settings = *gm->Owner().GetComponent<UIManager>()->settingWindow;
  EXPECT_TRUE(settings.restartSaveBtn->Owner().ActiveSelf());
  // In town the settings window offers the restart and not the forced way back.
  EXPECT_FALSE(settings.mandatoryBackBtn->Owner().ActiveSelf());
}

}  // namespace
