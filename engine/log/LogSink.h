#pragma once
#include <string>

#include "engine/log/LogType.h"

namespace engine {

// Something that receives every line written to the engine's log.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogType type, const std::string& message) = 0;
};

}  // namespace engine
