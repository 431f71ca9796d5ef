#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/log/CaptureSink.h"
#include "engine/tasks/Task.h"

// How a table load ended: its result, or the message of the error that ended it.
struct LoadOutcome {
  bool done = false;
  std::optional<bool> result;
  std::string error;
};

// Internal linkage: clang 14 cannot emit an inline (shared) coroutine in this build.
namespace {

engine::Task<void> AwaitInto(engine::Task<bool> task, LoadOutcome& out) {
  try {
    out.result = co_await task;
  } catch (const std::exception& e) {
    out.error = e.what();
  }
  out.done = true;
}

// Runs a load on the loop, a frame at a time, until it ends (or the frames run out).
inline LoadOutcome RunToEnd(engine::Loop& loop, engine::Task<bool> task, int maxFrames) {
  LoadOutcome out;
  engine::Task<void> run = AwaitInto(std::move(task), out);
  for (int frame = 0; frame < maxFrames && !out.done; ++frame) loop.RunFrames(1);
  return out;
}

// The messages logged at one level, in order.
inline std::vector<std::string> LoggedAt(const engine::CaptureSink& sink, engine::LogType type) {
  std::vector<std::string> out;
  for (const auto& line : sink.Lines())
    if (line.type == type) out.push_back(line.message);
  return out;
}

}  // namespace
