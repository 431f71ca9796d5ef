/*
 * Passes log lines to a shared spdlog logger, with the type's name added for error kinds.
 */
#include "engine/log/ConsoleSink.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {

ConsoleSink::ConsoleSink() {
  logger_ = spdlog::get("game");
  // Creating a second logger under a registered name throws, so an existing one is reused.
  if (!logger_) logger_ = spdlog::stderr_logger_mt("game");
  logger_->set_pattern("[%H:%M:%S.%e] [%l] %v");
}

void ConsoleSink::Write(LogType type, const std::string& message) {
  switch (type) {
    case LogType::Log: logger_->info(message); break;
    case LogType::Warning: logger_->warn(message); break;
    default: logger_->error("{}: {}", LogTypeName(type), message); break;
  }
}

}  // namespace engine
