#include "engine/log/Log.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct SinkList {
  std::mutex mutex;
  std::vector<std::shared_ptr<LogSink>> sinks;
};

SinkList& Sinks() {
  static SinkList list;
  return list;
}

}  // namespace

void Log::Write(LogType type, const std::string& message) {
  std::vector<std::shared_ptr<LogSink>> copy;
  {
    std::lock_guard lock(Sinks().mutex);
    copy = Sinks().sinks;
  }
  for (auto& sink : copy) sink->Write(type, message);
}

void Log::Exception(const std::exception_ptr& error) {
  std::string what = "unknown error";
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  Write(LogType::Exception, what);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
  std::lock_guard lock(Sinks().mutex);
  Sinks().sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
  std::lock_guard lock(Sinks().mutex);
  auto& v = Sinks().sinks;
  v.erase(std::remove(v.begin(), v.end(), sink), v.end());
}

void Log::ClearSinks() {
  std::lock_guard lock(Sinks().mutex);
  Sinks().sinks.clear();
}

}  // namespace engine
