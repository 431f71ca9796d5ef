#include "engine/log/Log.h"

#include <algorithm>
#include <mutex>
#include <vector>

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

bool Continuation(std::string_view text, std::size_t at) {
  return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

// The length of the UTF-8 character at `at`, or 0 when the bytes there are not one: a stray
// continuation byte, a lead byte that can never start a character (C0, C1, F5 to FF), a sequence
// cut short, an overlong form, a surrogate or a code point above U+10FFFF.
std::size_t CharacterAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;  // the range the second byte must be in
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  if (at + 1 >= text.size()) return 0;
  const auto second = static_cast<unsigned char>(text[at + 1]);
  if (second < low || second > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (!Continuation(text, at + i)) return 0;
  return length;
}

}  // namespace

std::string Log::EscapeNonUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    if (std::size_t length = CharacterAt(text, at)) {
      out.append(text, at, length);
      at += length;
    } else {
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
  return "unknown error";
}

void Log::Write(LogType type, const std::string& message) {
  std::vector<std::shared_ptr<LogSink>> copy;
  {
    std::lock_guard lock(Sinks().mutex);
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
