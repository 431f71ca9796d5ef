/*
 * Checks that the audio manager turns bus events into clips and mute switches on its music and
 * effects sources. Each test builds the manager in an empty scene, starts it, broadcasts audio
 * events and reads the static BGM and EFF sources. The switches live in the game save, which is
 * pointed at a store in a temporary folder, so they can also be read back from disk.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/save/SaveStore.h"
#include "game/events/EventManager.h"
#include "game/flow/AudioManager.h"
#include "game/scene/AudioManagerBuilder.h"
#include "game/state/GameSave.h"
#include "game/state/GameSaveSetting.h"
#include "tests/engine/save/TempFolder.h"

namespace {

using Event::Audio::SettingType;

class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EventManager::ResetForTests();
    Data::GameSave::ClearForTests();
    Data::GameSave::UseStore(&store);
    engine::Log::AddSink(sink);
  }
  void TearDown() override {
    engine::Log::RemoveSink(sink);
    // The scene's objects go first, while the store and the bus they were started with are still
    // in place.
    e.GetScene().Root().DestroyChildren();
    // The save holds a pointer to this fixture's store, so it must let go before the store is
    // destroyed.
    Data::GameSave::UseStore(nullptr);
    Data::GameSave::ClearForTests();
    EventManager::ResetForTests();
  }
  // Settings meant to apply from the start must be set before this call.
  AudioManager& Started() {
    auto& audio = AudioManagerBuilder::Build(e.GetScene().Root());
    e.GetScene().Load();
    audio.Init();
    return audio;
  }

  std::shared_ptr<engine::CaptureSink> sink = std::make_shared<engine::CaptureSink>();
  TempFolder folder;
  // Declared after folder, whose path it needs when it is constructed.
  engine::SaveStore store{folder.Path(), Data::GameSave::Tag};
  engine::Engine e{{}};
};

TEST_F(AudioManagerTest, MusicSwitchedOffBeforeStartUpStartsMutedAndComesBackWhenSwitchedOn) {
  Data::GameSave::Setting::Set(SettingType::BGM, false);
  Started();
  EventManager::Broadcast(Event::Audio::changeBGM{{}, 0});
  ASSERT_TRUE(AudioManager::BGM);
  EXPECT_EQ(AudioManager::BGM->clip, "Audio/bgm_title");
  EXPECT_TRUE(AudioManager::BGM->loop);
  // Muted music still plays, so switching it on later needs no restart.
  EXPECT_TRUE(AudioManager::BGM->IsPlaying());
  EXPECT_TRUE(AudioManager::BGM->Mute());
  EventManager::Broadcast(Event::Audio::settingAudio{{}, SettingType::BGM, true});
  EXPECT_FALSE(AudioManager::BGM->Mute());
  EXPECT_TRUE(AudioManager::BGM->IsPlaying());  // the same track goes on
  // The switch is in the save file.
  Data::GameSave::ClearForTests();
  // With the values in memory cleared, the true read below can come only from the file.
  Data::GameSave::Setting::LoadAll();
  EXPECT_TRUE(Data::GameSave::Setting::Get(SettingType::BGM));
}

TEST_F(AudioManagerTest, ClicksAndTheSaleSoundUseTheEffectsSourceAndItsSwitch) {
  Started();
  AudioManager::ClickAudio();
  EXPECT_EQ(AudioManager::EFF->clip, "Audio/click");
  EventManager::Broadcast(Event::Audio::settingAudio{{}, SettingType::EFF, false});
  EventManager::Broadcast(Event::Audio::clickButton{{}, 1});
  EXPECT_EQ(AudioManager::EFF->clip, "Audio/sell");
  EXPECT_TRUE(AudioManager::EFF->Mute());  // nothing is heard, the switch stays off
  EXPECT_FALSE(Data::GameSave::Setting::Get(SettingType::EFF));
  // The switches are separate: turning effects off leaves the music audible.
  EXPECT_FALSE(AudioManager::BGM->Mute());
}

TEST_F(AudioManagerTest, AMusicIndexOutsideTheListIsAnErrorOfThatBroadcast) {
  Started();
  // The exception passes through Broadcast to the sender.
  EXPECT_THROW(EventManager::Broadcast(Event::Audio::changeBGM{{}, 3}), std::out_of_range);
  EventManager::Broadcast(Event::Audio::changeBGM{{}, 2});  // the bus goes on
  EXPECT_EQ(AudioManager::BGM->clip, "Audio/bgm_abyss");
}

TEST_F(AudioManagerTest, NotExactlyTwoSourcesWarnsAndRegistersNothing) {
  auto& audio = AudioManagerBuilder::Build(e.GetScene().Root());
  // Added before Init, which counts the sources; this is why the test does not use Started.
  audio.Owner().AddChild("Extra").AddComponent<engine::AudioSource>();
  e.GetScene().Load();
  // The pointer is static and may still be set from an earlier test.
  AudioManager::BGM = nullptr;
  audio.Init();
  EXPECT_TRUE(sink->Contains(engine::LogType::Warning, "音效系统错误"));
  EventManager::Broadcast(Event::Audio::changeBGM{{}, 0});
  EXPECT_FALSE(AudioManager::BGM);
}

}  // namespace
