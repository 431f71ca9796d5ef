#pragma once
#include <string_view>

namespace engine {

// The kinds of log line the engine knows. The numbers are part of the game's contract:
// payloads carry them, and the error window prints their names.
enum class LogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

std::string_view LogTypeName(LogType type);

// Errors, asserts and exceptions are all written at the error level.
bool IsErrorLevel(LogType type);

}  // namespace engine
