#pragma once
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/log/LogSink.h"
#include "engine/log/LogType.h"

namespace engine {

// The engine's log: three levels (log, warning, error), every line handed to each installed sink.
// Messages are formatted with fmt, so the game's own "{0}" texts work as they stand. What a sink
// receives is always valid UTF-8: a byte that is not part of a UTF-8 character (from a table cell,
// a file name) arrives as the four characters \xNN.
class Log {
 public:
  static void Write(LogType type, const std::string& message);
  // The text with every byte that is not part of a valid UTF-8 character written as \xNN (upper
  // case hex); valid text comes back as it is. Whatever prints error lines uses it.
  static std::string EscapeNonUtf8(std::string_view text);
  // The message of an error: its what(), escaped, or "unknown error".
  static std::string MessageOf(const std::exception_ptr& error);

  template <class... A>
  static void Info(fmt::format_string<A...> f, A&&... args) {
    Write(LogType::Log, fmt::format(f, std::forward<A>(args)...));
  }
  template <class... A>
  static void Warning(fmt::format_string<A...> f, A&&... args) {
    Write(LogType::Warning, fmt::format(f, std::forward<A>(args)...));
  }
  template <class... A>
  static void Error(fmt::format_string<A...> f, A&&... args) {
    Write(LogType::Error, fmt::format(f, std::forward<A>(args)...));
  }
  // An error that nothing caught: written with the Exception type and the error's message.
  static void Exception(const std::exception_ptr& error);

  static void AddSink(std::shared_ptr<LogSink> sink);
  static void RemoveSink(const std::shared_ptr<LogSink>& sink);
  static void ClearSinks();
};

}  // namespace engine
