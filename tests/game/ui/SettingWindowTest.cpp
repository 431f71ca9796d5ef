/*
 * Checks the settings window: its sound switches, the buttons that depend on where the player is,
 * and the way to the restart window. A switch only broadcasts an event, and the fake audio manager
 * stores the new value, which the tests read back from the settings or from a save file in a
 * temporary folder. The settings are static, so SetUp and TearDown clear them around each test.
 */
#include "game/ui/SettingWindow.h"

#include "engine/save/SaveStore.h"
#include "game/events/EventManager.h"
#include "game/state/GameSave.h"
#include "game/state/GameSaveMaster.h"
#include "game/state/GameSaveSetting.h"
#include "game/scene/RestartWindowBuilder.h"
#include "game/scene/SettingWindowBuilder.h"
#include "tests/engine/save/TempFolder.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using Event::Audio::SettingType;

// Stands in for the audio manager: stores each switch it is sent in the settings.
struct FakeAudio {
  int stores = 0;
  void Store(const Event::Audio::settingAudio& s) {
    Data::GameSave::Setting::Set(s.Type, s.Status);
    ++stores;
  }
};

class SettingWindowTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Data::GameSave::ClearForTests();
    Data::GameSave::UseStore(&store);
    // Has to be in place before a switch is pressed, since nothing else here stores the change.
    EventManager::Register(&audio, &FakeAudio::Store);
    Start();
    w.Init();
  }
  void TearDown() override {
    // The store is a member of the fixture, so the static settings must let go of it before it is
    // destroyed.
    Data::GameSave::UseStore(nullptr);
    Data::GameSave::ClearForTests();
    UiFixture::TearDown();
  }
  static bool Shown(const auto& widget) { return widget->Owner().ActiveSelf(); }

  TempFolder folder;
  engine::SaveStore store{folder.Path(), Data::GameSave::Tag};
  FakeAudio audio;
  // Declared before the settings window, whose builder takes its address; members are built in
  // order of declaration.
  UI::RestartWindow& restart = RestartWindowBuilder::Build(canvas);
  UI::SettingWindow& w = SettingWindowBuilder::Build(canvas, &restart);
};

TEST_F(SettingWindowTest, EachSwitchPressedTwiceEndsWhereItBegan) {
  struct Case {
    engine::Ref<engine::Button> UI::SettingWindow::*button;
    engine::Ref<engine::Image> UI::SettingWindow::*mark;
    SettingType type;
  };
  // Member pointers let one loop body run for both the music and the effects switch.
  for (Case c : {Case{&UI::SettingWindow::bgmBtn, &UI::SettingWindow::bgmOn, SettingType::BGM},
                 Case{&UI::SettingWindow::effBtn, &UI::SettingWindow::effOn, SettingType::EFF}}) {
    EXPECT_TRUE(Shown(w.*c.mark));
    (w.*c.button)->Click();
    EXPECT_FALSE(Data::GameSave::Setting::Get(c.type));
    EXPECT_FALSE(Shown(w.*c.mark));
    (w.*c.button)->Click();
    EXPECT_TRUE(Data::GameSave::Setting::Get(c.type));
    EXPECT_TRUE(Shown(w.*c.mark));
  }
  // Two switches pressed twice each send four events, one per press.
  EXPECT_EQ(audio.stores, 4);
  // The save file holds where the switches ended.
  Data::GameSave::ClearForTests();
  // Memory was cleared just before, so these values can only come from the file. Both switches
  // ended on, which could also be a default, so the music is then switched off and loaded once
  // more.
  Data::GameSave::Setting::LoadAll();
  EXPECT_TRUE(Data::GameSave::Setting::Get(SettingType::BGM));
  EXPECT_TRUE(Data::GameSave::Setting::Get(SettingType::EFF));
  (w.bgmBtn)->Click();
  Data::GameSave::ClearForTests();
  Data::GameSave::Setting::LoadAll();
  EXPECT_FALSE(Data::GameSave::Setting::Get(SettingType::BGM));
}

TEST_F(SettingWindowTest, ButtonsFollowTheRunAndWhereThePlayerIs) {
  struct Case {
    bool input, abyss;
  };
  // In town, in the abyss, and in neither, where both buttons are hidden.
  for (Case c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
    EventManager::Broadcast(Event::Town::changeInTown{{}, c.input, c.abyss});
    EXPECT_EQ(Shown(w.restartSaveBtn), c.input);
    EXPECT_EQ(Shown(w.mandatoryBackBtn), c.abyss);
  }
  EXPECT_TRUE(Shown(w.excBtn));
  Data::GameSave::Master::InGame();
  w.Open();
  EXPECT_FALSE(Shown(w.excBtn)) << "opening reads the run state again";
  EXPECT_TRUE(w.isOpen);
}

TEST_F(SettingWindowTest, OpensAndClosesAsAStandardWindowAndLeadsToTheRestartWindow) {
  EXPECT_FALSE(w.Owner().ActiveSelf());
  w.Open();
  EXPECT_TRUE(w.Owner().ActiveSelf() && w.overLayer->ActiveSelf());
  // The open window's state is named Out; Close is the one for closing.
  EXPECT_EQ(State(w.Owner()), "Out");
  EXPECT_EQ(State(*w.overLayer), "FadeIn");
  // Puts the player in town, where the restart button is shown, before it is clicked.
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
