#pragma once
#include <memory>

#include "engine/log/LogSink.h"

namespace spdlog {
class logger;
}

namespace engine {

// Writes log lines to standard error through spdlog, at the level that matches their type.
class ConsoleSink : public LogSink {
 public:
  ConsoleSink();
  void Write(LogType type, const std::string& message) override;

 private:
  std::shared_ptr<spdlog::logger> logger_;
};

}  // namespace engine
