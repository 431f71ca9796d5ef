// A start-up with a save file whose values are not their members' types (numbers too large for
// a double, out of an int's range, fractions, flags and texts in the wrong places): the start-up
// still reaches the login window, the file is copied aside once, each bad key is reported and
// takes its default, and every other key loads.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/platform/DevSettings.h"
#include "engine/Engine.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/save/SaveStore.h"
#include "engine/widgets/CanvasGroup.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"
#include "game/events/EventManager.h"
#include "game/scene/GameScene.h"
#include "game/state/GameSave.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GameSaveSetting.h"
#include "game/state/GameSaveTown.h"
#include "tests/engine/save/RawDatabase.h"
#include "tests/engine/save/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Player = Data::GameSave::Player;

// Settings for an engine that runs on the test fixtures, with a fixed version and a clock that
// stands still, so the start-up does not depend on the machine's time.
engine::Engine::Options Options() {
  engine::Engine::Options o;
  o.contentDir = TEST_FIXTURES_DIR;
  o.platform.settingsFile = DevPlatformSettings();
  o.app.version = "9.9.9";
  o.app.now = [] { return std::chrono::system_clock::from_time_t(1800000000); };
  return o;
}

// Works in two scopes: the first writes the file and closes it, the second opens it as the game's
// store, builds the scene and runs the loop before checking. The game state, tables and events are
// static, so they are cleared both before and after to keep other tests out of this one and this
// one out of them.
TEST(HostileSaveStartUp, TheStartUpReachesTheLoginWindowWithEachBadKeyDefaulted) {
  EventManager::ResetForTests();
  Data::GameSave::ClearForTests();
  Sys::JsReader::ClearForTests();
  Data::JsonReader::ClearForTests();
  auto log = std::make_shared<engine::CaptureSink>();
  engine::Log::AddSink(log);
  TempFolder folder;
  // Each value is the raw text to be stored under its key. It is written past the typed Save,
  // which takes C++ values and so could not produce a number like 1e999 for an int.
  const std::vector<std::pair<std::string, std::string>> bad{
      {"Player.Money", "1e999"},
      {"Setting.BGM", "-1e400"},
      {"Player.Day", "9999999999"},
      {"Player.GoPower", "2.7"},
      {"Player.Energy", "true"},
      {"Setting.EFF", "\"12\""},
      {"Player.ItemList", R"([{"ID":1e999,"Quantity":2}])"},
      {"Player.EquipList", R"([{"ID":5001,"RefinedCount":1e300,"RefinedValue":0,"Attr":[],"Refined":[]}])"},
      {"Town.TownMsg", R"([{"ShowOnTheLeft":1,"SceneID":0,"EventID":1,"Select":0,"Name":"","Content":null}])"},
  };
  {
    engine::SaveStore writer(folder.Path());
    writer.Save("Game.First", false);
    writer.Save("Player.Respawn", 3);
    // These well-formed keys share the file with the bad ones and show later that one bad key does
    // not cost the others.
    writer.Save("Town.TownPoint", std::vector<int>{4, 2});
    RawDatabase raw(writer.FilePath());
    for (const auto& [key, text] : bad) raw.Put(key, text);
  }
  {
    // Declared before the engine so that it is destroyed after it, and the engine never outlives
    // the store in use.
    engine::SaveStore store{folder.Path(), Data::GameSave::Tag};
    Data::GameSave::UseStore(&store);
    engine::Engine e{Options()};
    GameScene::Build(e.GetScene());
    e.GetScene().Load();
    e.GetLoop().RunFor(6000);

    auto* login = e.GetScene().Find("Canvas/LoginWindow")->GetComponent<engine::CanvasGroup>();
    EXPECT_TRUE(login->blocksRaycasts && login->interactable);  // the login window opened
    EXPECT_FALSE(log->Contains(engine::LogType::Exception, ""));
    // Each key must have its own error, and the colon after it makes the match cover the end of
    // the key's name.
    for (const auto& [key, text] : bad)
      EXPECT_TRUE(log->Contains(engine::LogType::Error, "[GameSave] 读取失败 key=" + key + ":")) << key;
    // A default is expected here, not a nearest value: Money is not held at INT_MAX, Day does not
    // wrap round to 1410065407 and GoPower is not cut to 2.
    EXPECT_EQ(Player::GetMoney(), 0);
    EXPECT_EQ(Player::Day, 0);
    EXPECT_EQ(Player::GetGoPower(), 0);
    // Energy's default is StartEnergy, so the stored flag was not read as a number either.
    EXPECT_EQ(Player::Energy, Player::StartEnergy);
    EXPECT_TRUE(Data::GameSave::Setting::Get(Event::Audio::SettingType::BGM));
    EXPECT_TRUE(Data::GameSave::Setting::Get(Event::Audio::SettingType::EFF));
    // One bad member costs the whole list: the entry's Quantity of 2 was fine, yet nothing of it
    // is kept. The same holds for the equipment below, where ID 5001 was readable.
    EXPECT_TRUE(Player::ItemList.empty());
    EXPECT_TRUE(Player::EquipList.empty());
    EXPECT_TRUE(Data::GameSave::Town::TownMsg.empty());
    // The rest of the file loaded.
    EXPECT_EQ(Player::GetReSpawn(), 3);
    EXPECT_TRUE(Data::GameSave::Town::GetPoint(2));

    std::size_t copies = 0;
    // rfind with position 0 tests for a prefix, and each match adds 1. Nine bad keys must still
    // leave just one copy.
    for (const auto& entry : fs::directory_iterator(folder.Path()))
      copies += entry.path().filename().string().rfind("SaveFile.kv3.bad-", 0) == 0;
    EXPECT_EQ(copies, 1u);
    // The scene's objects go while the engine and the store still exist, and the store is detached
    // before it is destroyed.
    e.GetScene().Root().DestroyChildren();
    Data::GameSave::UseStore(nullptr);
  }
  Data::GameSave::ClearForTests();
  Sys::JsReader::ClearForTests();
  Data::JsonReader::ClearForTests();
  engine::Log::RemoveSink(log);
  EventManager::ResetForTests();
}

}  // namespace
