#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/save/SaveStore.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"
#include "game/state/GameSave.h"
#include "tests/engine/save/TempFolder.h"

// The run's state as at process start, empty tables, a save store on a folder of its own, a loop
// for the full save's wait, a scripted stopwatch clock and the log captured.
class StateFixture : public ::testing::Test {
 protected:
  using TimePoint = std::chrono::steady_clock::time_point;

  void SetUp() override {
    engine::Log::AddSink(log);
    Data::GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
    Data::JsonReader::ClearForTests();
    store.emplace(folder.Path(), Data::GameSave::Tag);
    Data::GameSave::UseStore(&*store);
    Data::GameSave::UseClock([this] {
      if (ticks.size() > 1) {
        TimePoint t = ticks.front();
        ticks.pop_front();
        return t;
      }
      return ticks.empty() ? TimePoint{} : ticks.front();
    });
  }
  void TearDown() override {
    e.GetLoop().RunFor(50);  // lets a running full save end
    Data::GameSave::UseStore(nullptr);
    Data::GameSave::UseClock({});
    Data::GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
    Data::JsonReader::ClearForTests();
    engine::Log::RemoveSink(log);
  }
  static engine::Engine::Options Options() {
    engine::Engine::Options o;
    o.app.version = "1.2.3";
    return o;
  }
  // A fresh process on the same file: the state back to its start values and a new store.
  void Restart() {
    e.GetLoop().RunFor(50);
    Data::GameSave::ClearForTests();
    store.emplace(folder.Path(), Data::GameSave::Tag);
    Data::GameSave::UseStore(&*store);
  }

  engine::Engine e{Options()};
  TempFolder folder;
  std::optional<engine::SaveStore> store;
  // Each read of the clock takes the next time; the last one stays.
  std::deque<TimePoint> ticks;
  std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
};
