/*
 * Takes a run from its ending back to the start menu: the give-up prompt, the end window with its
 * achievements and power, the video that doubles the power, and the confirm that resets the run.
 * The fixture puts the game in town with two endings and two achievements in the tables. The tests
 * then click the real buttons or call OpenEndInfo and Init, and read the results from the static
 * player state, the window widgets and the save store. The confirm works in timed steps, so its
 * checks depend on how far the loop has advanced.
 */
#include <string>
#include <vector>

#include "engine/widgets/Button.h"
#include "game/events/AdEvents.h"
#include "game/state/GameSaveMaster.h"
#include "game/state/GameSavePlayer.h"
#include "game/ui/AchievementCard.h"
#include "game/ui/EndInfoWindow.h"
#include "game/ui/ExceptionHandler.h"
#include "game/ui/ExceptionWindow.h"
#include "game/ui/LoadDataWindow.h"
#include "game/ui/LoginWindow.h"
#include "game/ui/RestartWindow.h"
#include "game/ui/SettingWindow.h"
#include "game/ui/UIManager.h"
#include "tests/game/flow/DaysFixture.h"

namespace {

using Player = Data::GameSave::Player;

class EndWindowTest : public DaysFixture {
 protected:
  void SetUp() override {
    DaysFixture::SetUp();
    Ending(10000, 0, {}, "end_giveup");
    Ending(10002, 60, Holding(), "end_fall");
    Sys::JsReader::AchTable.Add(7001, {"初入深渊", 10, ""});
    Sys::JsReader::AchTable.Add(7003, {"小镇之星", 20, ""});
    Town().Open();
    gm->InTown();
  }
  UIManager& Ui() { return *gm->Owner().GetComponent<UIManager>(); }
  // Reads the card names in child order, so the result shows the order of the list as well as its
  // content.
  std::vector<std::string> Cards() {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < EndWindow().AchList->ChildCount(); ++i)
      names.push_back(EndWindow().AchList->Child(i)->GetComponent<UI::AchievementCard>()->nameText->text);
    return names;
  }
  // Ends a video by broadcasting the event directly, without playing one. The verified flag
  // decides whether the window may double the power.
  void Video(bool verified) {
    EventManager::Register(&EndWindow(), &UI::EndWindow::GetDoubleGoPower);
    EventManager::Broadcast(Event::Ad::AdPlayEndEvent{{}, verified});
  }
  // The recover button is active only while the doubling can still be had, so it serves as the
  // sign of that.
  bool Recover() { return EndWindow().recoverBtn->Owner().ActiveSelf(); }
  void Enter() { EndWindow().Owner().Find("enterBtn")->GetComponent<engine::Button>()->Click(); }
};

// Halving rounds down, so 7 becomes 3. The video doubles the halved value, giving 6 and not the
// original 7.
TEST_F(EndWindowTest, GivingUpHalvesTheRunsPowerDownAndTheVideoDoublesItOnce) {
  Player::SetNowRoundGoPower(7);
  Ui().settingWindow->Open();
  auto* prompt = e.GetScene().Find("Canvas/RestartWindow");
  ASSERT_NE(prompt, nullptr);
  prompt->GetComponent<UI::RestartWindow>()->Open();
  prompt->Find("confirmBtn")->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(TakesInput(*prompt));
  EXPECT_FALSE(Ui().settingWindow->isOpen);
  EXPECT_EQ(Player::GetNowRoundGoPower(), 3);
  EXPECT_EQ(gm->_endType, 10000);
  EXPECT_TRUE(TakesInput(EndWindow().Owner()));
  EXPECT_FALSE(TakesInput(Town().Owner()));
  EXPECT_EQ(EndWindow().desc->text, "结局10000");
  EXPECT_EQ(EndWindow().goPower->text, "3");
  EXPECT_FALSE(Ui().settingWindow->restartSaveBtn->Owner().ActiveSelf());  // neither give-up nor return
  EXPECT_FALSE(Ui().settingWindow->mandatoryBackBtn->Owner().ActiveSelf());

  Video(false);
  EXPECT_EQ(Player::GetNowRoundGoPower(), 3);
  EXPECT_TRUE(Recover());
  Video(true);
  EXPECT_EQ(Player::GetNowRoundGoPower(), 6);
  EXPECT_EQ(EndWindow().goPower->text, "6");
  EXPECT_FALSE(Recover());
  Video(true);  // a second verified video finds the doubling used
  EXPECT_EQ(Player::GetNowRoundGoPower(), 6);
  // Neither the halving nor the doubling writes the run's power to the save store.
  EXPECT_FALSE(Saved("Player.NowGoPower"));

  EndWindow().Init(10000);  // a new opening re-arms it
  EXPECT_TRUE(Recover());
  EXPECT_FALSE(EndWindow().DoubleUsed());
}

// Achievement 7003 is already owned from before but is listed all the same, because the cards come
// from AchNow and keep its order. Filling twice must give two cards, not four, so old cards have
// to be cleared first.
TEST_F(EndWindowTest, TheRunsAchievementsAreListedInOrderAfreshAtEachFilling) {
  Player::Ach = {7003};
  Player::AchNow = {7003, 7001};
  EndWindow().Init(10002);
  EndWindow().Init(10002);
  EXPECT_EQ(Cards(), (std::vector<std::string>{"小镇之星", "初入深渊"}));
  Player::AchNow = {};
  // This overload takes the text and the picture name directly, without looking up an ending.
  EndWindow().Init("故事的另一种结局", "end_story");
  EXPECT_TRUE(Cards().empty());
  EXPECT_EQ(EndWindow().desc->text, "故事的另一种结局");
  EXPECT_EQ(EndWindow().background->spritePath, "UI/End/Background/end_story");
  EXPECT_EQ(EndWindow().title->spritePath, "UI/End/Title/end_story");
}

TEST_F(EndWindowTest, AnEndingTheTableLacksLeavesThePicturesAndTheText) {
  // Fills the window once, so that there is a text and a picture for the unknown ending to leave
  // in place.
  gm->OpenEndInfo(10002, false);
  EndWindow().Close();
  gm->OpenEndInfo(55555, false);
  EXPECT_EQ(gm->_endType, 55555);
  EXPECT_TRUE(TakesInput(EndWindow().Owner()));
  EXPECT_EQ(EndWindow().desc->text, "结局10002");
  EXPECT_EQ(EndWindow().background->spritePath, "UI/End/Background/end_fall");
}

TEST_F(EndWindowTest, TheNoticeGoesOnToTheLastEnding) {
  gm->OpenEndInfo(10002, false);
  EndWindow().Close();
  gm->endInfoWindow->Open();
  gm->endInfoWindow->button1->Click();
  EXPECT_EQ(State(gm->endInfoWindow->Owner()), "Close");
  EXPECT_EQ(State(*gm->endInfoWindow->overLayer), "FadeOut");
  EXPECT_TRUE(TakesInput(EndWindow().Owner()));
  EXPECT_EQ(EndWindow().desc->text, "结局10002");
}

TEST_F(EndWindowTest, TheConfirmStartsANewRunBehindTheBusyOverlayAndShowsTheStartMenu) {
  Player::Day = 60;
  Player::SetGoPower(100);
  Player::SetNowRoundGoPower(8);
  Player::AchNow = {7001};
  Data::GameSave::Master::InGame();
  gm->OpenEndInfo(10002, false);
  UI::LoadDataWindow& busy = *gm->loadDataWindow;
  Enter();
  EXPECT_EQ(busy.Holds(), 1u);
  // Only the start is compared, since the overlay appends dots to its caption as frames pass.
  EXPECT_EQ(busy.text->text.substr(0, std::string("正在执行操作,请稍后").size()), "正在执行操作,请稍后");
  EXPECT_EQ(Player::Day, 60);  // the reset waits 75 ms
  For(80);
  EXPECT_EQ(Player::Day, 0);
  // The run's 8 is added to the total of 100, and the run's own power then starts again at 0.
  EXPECT_EQ(Player::GetGoPower(), 108);
  EXPECT_EQ(Player::GetNowRoundGoPower(), 0);
  EXPECT_EQ(Player::Ach, (std::vector<int>{7001}));
  EXPECT_EQ(Player::GetAchPoint(), 10);  // what the leaderboard is given: this run's count
  EXPECT_TRUE(Data::GameSave::Master::First());
  // The default of -1 differs from the expected values, so a key that was not written would fail
  // here.
  EXPECT_EQ(store.Load("Player.Day", -1), 0);
  EXPECT_EQ(store.Load("Player.GoPower", -1), 108);
  EXPECT_TRUE(store.Load("Game.First", false));
  EXPECT_TRUE(TakesInput(*Ui().main));
  EXPECT_EQ(State(*Ui().main), "FadeIn");
  EXPECT_TRUE(gm->loginWindw->newBackground->ActiveSelf());
  EXPECT_FALSE(gm->loginWindw->oldBackground->ActiveSelf());
  EXPECT_FALSE(TakesInput(EndWindow().Owner()));
  for (const auto& button : Town().btnMap) EXPECT_FALSE(button->ActiveSelf());
  EXPECT_EQ(busy.Holds(), 1u);  // 200 ms more
  // The overlay is due to go 75 + 200 = 275 ms after the click, and 80 + 210 = 290 ms have passed
  // after this wait.
  For(210);
  EXPECT_EQ(busy.Holds(), 0u);
}

TEST_F(EndWindowTest, AFailedConfirmReleasesTheOverlayAndShowsTheError) {
  // Without a start menu the confirm fails partway, after it has taken its hold on the overlay.
  Ui().main = nullptr;
  gm->OpenEndInfo(10002, false);
  Enter();
  For(100);
  // The hold is gone by 100 ms, so a failure skips the 200 ms that a successful confirm still
  // waits. A hold left behind would block input for good.
  EXPECT_EQ(gm->loadDataWindow->Holds(), 0u);
  For(1000);  // the error window shows its text
  EXPECT_TRUE(sink->Contains(engine::LogType::Exception, "[GM] 开始菜单组件未绑定!"));
  EXPECT_EQ(gm->exWindow->Owner().Find("text")->GetComponent<engine::TextLabel>()->text,
            Utils::ExceptionHandler::Report(engine::LogType::Exception, "[GM] 开始菜单组件未绑定!"));
}

}  // namespace
