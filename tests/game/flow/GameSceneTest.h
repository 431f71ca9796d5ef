/*
 * Builds the whole game scene for each test and takes it down afterwards, with time moved by hand.
 * SetUp clears the shared tables and handlers, connects the log and the save store, then builds
 * and loads the scene; the start-up itself advances only when a test calls For. TearDown destroys
 * the scene first and then disconnects the store and the log. Derived fixtures must call both,
 * SetUp before touching gm and TearDown after their own work.
 */
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/save/SaveStore.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"
#include "game/events/EventManager.h"
#include "game/flow/GameManager.h"
#include "game/scene/GameScene.h"
#include "game/platform/VexAd.h"
#include "game/state/GameSave.h"
#include "tests/engine/platform/DevSettings.h"
#include "tests/engine/save/TempFolder.h"

// The game's whole scene on the virtual clock over a content folder (the small fixture set unless
// told), with a save folder of its own, the platform's development settings, the log captured and
// every process-wide table and handler emptied before and after.
class GameSceneTest : public ::testing::Test {
 protected:
  // Options is static because it runs before the fixture's members can be relied on.
  explicit GameSceneTest(const std::string& content = TEST_FIXTURES_DIR) : e{Options(content)} {}
  void SetUp() override {
    EventManager::ResetForTests();
    Sys::VexAd::ResetForTests();
    Data::GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
    Data::JsonReader::ClearForTests();
    // The sink and the store are connected before Build, so the scene's first log lines and reads
    // already reach them.
    engine::Log::AddSink(sink);
    Data::GameSave::UseStore(&store);
    gm = &GameScene::Build(e.GetScene());
    e.GetScene().Load();
  }
  void TearDown() override {
    e.GetScene().Root().DestroyChildren();
    // The store is a member of this fixture, so the shared pointer to it must be dropped before
    // the fixture goes.
    Data::GameSave::UseStore(nullptr);
    Data::GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
    Data::JsonReader::ClearForTests();
    engine::Log::RemoveSink(sink);
    EventManager::ResetForTests();
    Sys::VexAd::ResetForTests();
  }
  static engine::Engine::Options Options(const std::string& content) {
    engine::Engine::Options o;
    o.contentDir = content;
    o.platform.settingsFile = DevPlatformSettings();
    o.app.version = "9.9.9";
    // A fixed time, so results do not depend on the day the tests run.
    o.app.now = [] { return std::chrono::system_clock::from_time_t(1800000000); };
    o.app.webAddress = "https://example.invalid/old";
    o.app.opener = [](const std::string& address) { Opened().push_back(address); };
    return o;
  }
  // The lookups here are not checked for null: the paths must exist in the scene.
  const std::string& Caption() { return e.GetScene().Find("Canvas/LoadingWindow/LoadingStr")->GetComponent<engine::TextLabel>()->text; }
  float Bar() { return e.GetScene().Find("Canvas/LoadingWindow/LoadingPer")->GetComponent<engine::Slider>()->Value(); }
  void For(double ms) { e.GetLoop().RunFor(ms); }
  // The web addresses the game asked the desktop to open.
  static std::vector<std::string>& Opened() {
    // Static, so the opener made in Options can reach it without a fixture object.
    static std::vector<std::string> opened;
    return opened;
  }
  engine::CanvasGroup& Group(const char* path) { return *e.GetScene().Find(path)->GetComponent<engine::CanvasGroup>(); }

  std::shared_ptr<engine::CaptureSink> sink = std::make_shared<engine::CaptureSink>();
  TempFolder folder;
  // Declared after folder because it is built from the folder's path.
  engine::SaveStore store{folder.Path(), Data::GameSave::Tag};
  engine::Engine e;
  GameManager* gm = nullptr;
};

