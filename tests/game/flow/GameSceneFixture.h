#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/save/SaveStore.h"
#include "engine/widgets/CanvasGroup.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"
#include "game/events/EventManager.h"
#include "game/flow/GameManager.h"
#include "game/scene/GameScene.h"
#include "game/state/GameSave.h"
#include "tests/engine/save/TempFolder.h"

// The game's whole scene over a content folder (the fixture folder, which has no tables, unless
// told), its start-up running from the first frame, with a save file of its own, the state and
// the tables emptied before and after, and the log captured.
class GameSceneFixture : public ::testing::Test {
 protected:
  explicit GameSceneFixture(const std::string& content = TEST_FIXTURES_DIR) : e{Options(content)} {}
  void SetUp() override {
    EventManager::ResetForTests();
    Data::GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
    Data::JsonReader::ClearForTests();
    engine::Log::AddSink(sink);
    Data::GameSave::UseStore(&store);
    gm = &GameScene::Build(e.GetScene());
    e.GetScene().Load();
  }
  void TearDown() override {
    e.GetScene().Root().DestroyChildren();
    Data::GameSave::UseStore(nullptr);
    Data::GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
    Data::JsonReader::ClearForTests();
    engine::Log::RemoveSink(sink);
    EventManager::ResetForTests();
  }
  static engine::Engine::Options Options(const std::string& content) {
    engine::Engine::Options o;
    o.contentDir = content;
    o.app.version = "9.9.9";
    o.app.now = [] { return std::chrono::system_clock::from_time_t(1800000000); };
    return o;
  }
  engine::CanvasGroup& Group(const char* path) { return *e.GetScene().Find(path)->GetComponent<engine::CanvasGroup>(); }

  std::shared_ptr<engine::CaptureSink> sink = std::make_shared<engine::CaptureSink>();
  TempFolder folder;
  engine::SaveStore store{folder.Path(), Data::GameSave::Tag};
  engine::Engine e;
  GameManager* gm = nullptr;
};
