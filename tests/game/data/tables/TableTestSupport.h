#pragma once
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/tasks/Task.h"
#include "game/data/JsReader.h"
#include "game/events/EventManager.h"
#include "tests/game/data/LoadOutcome.h"

namespace tabletest {

using Loader = engine::Task<bool> (*)();

using Outcome = LoadOutcome;

// An engine over one fixture folder of tests/fixtures/tables, with the new-format tables empty
// before and after each test and the log captured.
class TableTest : public ::testing::Test {
 protected:
  explicit TableTest(const std::string& fixture) : engine_(Options(fixture)) {}
  static engine::Engine::Options Options(const std::string& fixture) {
    engine::Engine::Options options;
    options.contentDir = std::filesystem::path(TEST_FIXTURES_DIR) / "tables" / fixture;
    return options;
  }

  void SetUp() override {
    Sys::JsReader::ClearForTests();
    EventManager::ResetForTests();
    engine::Log::AddSink(sink_);
  }
  void TearDown() override {
    engine::Log::RemoveSink(sink_);
    EventManager::ResetForTests();
    Sys::JsReader::ClearForTests();
  }

  // Runs a loader (or the driver) on the loop, 1 ms frames, until it ends.
  Outcome Run(Loader load) {
    engine_.GetLoop().SetTargetFrameRate(1000);
    return RunToEnd(engine_.GetLoop(), load(), 100000);
  }
  // Runs a loader and expects it to read its table without any error.
  void Load(Loader load) {
    Outcome out = Run(load);
    ASSERT_TRUE(out.done);
    ASSERT_EQ(out.error, "");
    ASSERT_EQ(out.result, true);
  }

  std::vector<std::string> Lines(engine::LogType type) const { return LoggedAt(*sink_, type); }

  engine::Engine engine_;
  std::shared_ptr<engine::CaptureSink> sink_ = std::make_shared<engine::CaptureSink>();
};

// The complete fixture: every new-format table with a few rows.
class CompleteTables : public TableTest {
 protected:
  CompleteTables() : TableTest("complete") {}
};

// Keys of a dictionary in its order.
template <class Map>
auto Keys(const Map& map) {
  std::vector<std::remove_cvref_t<decltype(map.begin()->first)>> out;
  for (const auto& entry : map) out.push_back(entry.first);
  return out;
}

}  // namespace tabletest
