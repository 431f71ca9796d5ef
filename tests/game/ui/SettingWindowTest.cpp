#include "game/ui/SettingWindow.h"

#include "game/events/EventManager.h"
#include "game/scene/RestartWindowBuilder.h"
#include "game/scene/SettingWindowBuilder.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using Event::Audio::SettingType;

// Stands in for the audio manager: stores each switch it is sent.
struct FakeAudio {
  bool bgm = true;
  bool eff = true;
  int stores = 0;
  void Store(const Event::Audio::settingAudio& s) {
    (s.Type == SettingType::BGM ? bgm : eff) = s.Status;
    ++stores;
  }
};

class SettingWindowTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    EventManager::Register(&audio, &FakeAudio::Store);
    w.saveReads.audioSwitch = [this](SettingType t) { return t == SettingType::BGM ? audio.bgm : audio.eff; };
    w.saveReads.noRunInProgress = [this] { return noRun; };
    Start();
    w.Init();
  }
  static bool Shown(const auto& widget) { return widget->Owner().ActiveSelf(); }

  FakeAudio audio;
  bool noRun = true;
  UI::RestartWindow& restart = RestartWindowBuilder::Build(canvas);
  UI::SettingWindow& w = SettingWindowBuilder::Build(canvas, &restart);
};

TEST_F(SettingWindowTest, EachSwitchPressedTwiceEndsWhereItBegan) {
  struct Case {
    engine::Ref<engine::Button> UI::SettingWindow::*button;
    engine::Ref<engine::Image> UI::SettingWindow::*mark;
    bool FakeAudio::*stored;
  };
  for (Case c : {Case{&UI::SettingWindow::bgmBtn, &UI::SettingWindow::bgmOn, &FakeAudio::bgm},
                 Case{&UI::SettingWindow::effBtn, &UI::SettingWindow::effOn, &FakeAudio::eff}}) {
    EXPECT_TRUE(Shown(w.*c.mark));
    (w.*c.button)->Click();
    EXPECT_FALSE(audio.*c.stored);
    EXPECT_FALSE(Shown(w.*c.mark));
    (w.*c.button)->Click();
    EXPECT_TRUE(audio.*c.stored);
    EXPECT_TRUE(Shown(w.*c.mark));
  }
  EXPECT_EQ(audio.stores, 4);
}

TEST_F(SettingWindowTest, ButtonsFollowTheRunAndWhereThePlayerIs) {
  struct Case {
    bool input, abyss;
  };
  for (Case c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
    EventManager::Broadcast(Event::Town::changeInTown{{}, c.input, c.abyss});
    EXPECT_EQ(Shown(w.restartSaveBtn), c.input);
    EXPECT_EQ(Shown(w.mandatoryBackBtn), c.abyss);
  }
  EXPECT_TRUE(Shown(w.excBtn));
  noRun = false;
  w.Open();
  EXPECT_FALSE(Shown(w.excBtn)) << "opening reads the run state again";
  EXPECT_TRUE(w.isOpen);
}

TEST_F(SettingWindowTest, OpensAndClosesAsAStandardWindowAndLeadsToTheRestartWindow) {
  EXPECT_FALSE(w.Owner().ActiveSelf());
  w.Open();
  EXPECT_TRUE(w.Owner().ActiveSelf() && w.overLayer->ActiveSelf());
  EXPECT_EQ(State(w.Owner()), "Out");
  EXPECT_EQ(State(*w.overLayer), "FadeIn");
  EventManager::Broadcast(Event::Town::changeInTown{{}, true, false});
  w.restartSaveBtn->Click();
  EXPECT_EQ(State(restart.Owner()), "Out");
  w.Owner().Find("closeBtn")->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(w.isOpen);
  EXPECT_EQ(State(w.Owner()), "Close");
  EXPECT_EQ(State(*w.overLayer), "FadeOut");
  EXPECT_FALSE(TakesInput(w.Owner()));
  restart.Owner().Find("cancelBtn")->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(State(restart.Owner()), "Close");
}

}  // namespace
