/*
 * Stores log lines in a vector guarded by one mutex, so threads may write while others read;
 * readers receive copies.
 */
#include "engine/log/CaptureSink.h"

namespace engine {

void CaptureSink::Write(LogType type, const std::string& message) {
  std::lock_guard lock(mutex_);
  lines_.push_back({type, message});
}

std::vector<CaptureSink::Line> CaptureSink::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<CaptureSink::Line> CaptureSink::Take() {
  std::lock_guard lock(mutex_);
  std::vector<Line> out;
  // Swapping under the lock empties the list in the same step, so no line is lost or returned
  // twice.
  out.swap(lines_);
  return out;
}

bool CaptureSink::Contains(LogType type, const std::string& fragment) const {
  std::lock_guard lock(mutex_);
  for (const auto& l : lines_)
    if (l.type == type && l.message.find(fragment) != std::string::npos) return true;
  return false;
}

void CaptureSink::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace engine
