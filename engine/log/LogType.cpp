/*
 * Names log types and tells which count as errors.
 */
#include "engine/log/LogType.h"

namespace engine {

std::string_view LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  // An enum can hold a number outside its named values, for instance one cast from a payload.
  return "Unknown";
}

bool IsErrorLevel(LogType type) {
  return type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
}

}  // namespace engine
