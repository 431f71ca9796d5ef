#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "engine/log/LogSink.h"

namespace engine {

// Keeps every line it is given, so tests and the headless console can read the log back.
class CaptureSink : public LogSink {
 public:
  struct Line {
    LogType type;
    std::string message;
  };

  void Write(LogType type, const std::string& message) override;
  std::vector<Line> Lines() const;
  // The lines written since the last call, then forgets them.
  std::vector<Line> Take();
  bool Contains(LogType type, const std::string& fragment) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
};

}  // namespace engine
