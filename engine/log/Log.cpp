/*
 * Delivers each log line to the installed sinks. The sink list is shared by the whole process and
 * guarded by its mutex; Write copies the list, escapes the message once and calls the sinks in the
 * order they were added.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/Utf8.h"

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

std::string Log::EscapeNonUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    if (std::size_t length = Utf8::CharacterAt(text, at)) {
      out.append(text, at, length);
      at += length;
    } else {
      // A lone byte FF becomes \xFF, and reading resumes at the very next byte.
      out += fmt::format("\\x{:02X}", static_cast<unsigned char>(text[at]));
      ++at;
    }
  }
  return out;
}

std::string Log::MessageOf(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return EscapeNonUtf8(e.what());
  } catch (...) {
  }
  // Reached for a null pointer and for a thrown object that is not a std::exception.
  return "unknown error";
}

void Log::Write(LogType type, const std::string& message) {
  std::vector<std::shared_ptr<LogSink>> copy;
  {
    std::lock_guard lock(Sinks().mutex);
    // Sinks are called outside the lock, so one may log or change the list without deadlock.
    copy = Sinks().sinks;
  }
  if (copy.empty()) return;
  const std::string safe = EscapeNonUtf8(message);
  for (auto& sink : copy) sink->Write(type, safe);
}

void Log::Exception(const std::exception_ptr& error) { Write(LogType::Exception, MessageOf(error)); }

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
