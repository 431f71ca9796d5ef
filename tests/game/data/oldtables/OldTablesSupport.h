#pragma once
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/tasks/Task.h"
#include "game/data/JsonReader.h"
#include "game/events/EventManager.h"
#include "tests/game/data/LoadOutcome.h"
#include "game/events/SysEvents.h"

namespace oldtables {

// One loading-status payload as the loading window would see it.
struct Payload {
  std::string caption;
  int percent;
  double atMs;
};

// How a load ended, and when.
struct Outcome : LoadOutcome {
  double endMs = 0;
};

class PayloadRecorder {
 public:
  explicit PayloadRecorder(engine::Loop& loop) : loop_(loop) {}
  void On(const Event::Sys::UpdateLoadingStatus& status) {
    seen.push_back({status.Str, status.Per, loop_.Time() * 1000});
  }
  std::vector<Payload> seen;

 private:
  engine::Loop& loop_;
};

// Loads the old-format tables of one fixture folder (tests/fixtures/oldtables/<name>) on a 1 ms
// frame clock, with the log and the loading payloads caught. The tables are emptied around each
// test.
class OldTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::JsonReader::ClearForTests();
    EventManager::ResetForTests();
    engine::Log::AddSink(sink);
  }
  void TearDown() override {
    engine::Log::RemoveSink(sink);
    EventManager::ResetForTests();
    Data::JsonReader::ClearForTests();
  }

  Outcome Load(const std::string& name) {
    engine::Engine::Options options;
    options.contentDir = std::string(TEST_FIXTURES_DIR) + "/oldtables/" + name;
    engine_ = std::make_unique<engine::Engine>(std::move(options));
    engine::Loop& loop = engine_->GetLoop();
    loop.SetTargetFrameRate(1000);
    recorder_ = std::make_unique<PayloadRecorder>(loop);
    EventManager::Register(recorder_.get(), &PayloadRecorder::On);
    Outcome out{RunToEnd(loop, Data::JsonReader::InitData(), 10000)};
    out.endMs = loop.Time() * 1000;
    EventManager::Unregister(recorder_.get(), &PayloadRecorder::On);
    return out;
  }

  const std::vector<Payload>& Payloads() const { return recorder_->seen; }
  // The messages logged at one level, in order.
  std::vector<std::string> Logged(engine::LogType type) const { return LoggedAt(*sink, type); }

  std::shared_ptr<engine::CaptureSink> sink = std::make_shared<engine::CaptureSink>();

 private:
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<PayloadRecorder> recorder_;
};

// The keys of a dictionary in enumeration order.
template <class Map>
std::vector<int> KeysOf(const Map& map) {
  std::vector<int> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

inline const std::string kW1 = "转换分割选项 转换错误,请检查表是否正常 输入为";
inline const std::string kW2 = "有数据转换错误,请检查表是否正常 输入为";

}  // namespace oldtables
