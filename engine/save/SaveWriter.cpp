/*
 * Each call appends its piece of JSON to the one string text_, so the pieces stand in the order of
 * the calls and are never rewritten. Texts are copied in runs, broken only where a character needs
 * an escape or a replacement, while library documents are dumped whole. Both of these paths set
 * replaced_, which then stays set for the writer's life, even after Take.
 */
#include "engine/save/SaveWriter.h"

#include <charconv>
#include <cmath>
#include <cstddef>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

template <class Number>
void AppendNumber(std::string& text, Number value) {
  char buffer[32];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  text.append(buffer, end);
}

template <class Number>
void AppendReal(std::string& text, Number value) {
  if (!std::isfinite(value)) {
    text += "null";
    return;
  }
  std::size_t start = text.size();
  AppendNumber(text, value);
  // Searches from start only, since earlier values in the text may hold dots of their own. 3.0
  // comes out as "3" and becomes "3.0", while 1e30 comes out as "1e+30" and stays as it is.
  if (text.find_first_of(".e", start) == std::string::npos) text += ".0";
}

}  // namespace

void SaveWriter::Int(long long value) { AppendNumber(text_, value); }

void SaveWriter::Unsigned(unsigned long long value) { AppendNumber(text_, value); }

void SaveWriter::Double(double value) { AppendReal(text_, value); }

void SaveWriter::Float(float value) { AppendReal(text_, value); }

void SaveWriter::Text(std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  text_ += '"';
  std::size_t plain = 0;  // start of the bytes not yet appended that need no escape
  auto flush = [&](std::size_t to) { text_.append(s.data() + plain, to - plain); };
  for (std::size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      std::size_t bad = 0;
      // On a zero length, bad holds how many bytes one U+FFFD stands for. The loop advances by it,
      // so it must be at least 1.
      if (std::size_t length = Utf8::CharacterAt(s, i, &bad)) {
        i += length;
        continue;
      }
      flush(i);
      text_ += kReplacement;
      replaced_ = true;
      i += bad;
      plain = i;
      continue;
    }
    if (c >= 0x20 && c != '"' && c != '\\') {
      ++i;
      continue;
    }
    flush(i);
    switch (c) {
      case '"': text_ += "\\\""; break;
      case '\\': text_ += "\\\\"; break;
      case '\b': text_ += "\\b"; break;
      case '\f': text_ += "\\f"; break;
      case '\n': text_ += "\\n"; break;
      case '\r': text_ += "\\r"; break;
      case '\t': text_ += "\\t"; break;
      default:
        text_ += "\\u00";
        text_ += kHex[c >> 4];
        text_ += kHex[c & 0xF];
    }
    plain = ++i;
  }
  flush(s.size());
  text_ += '"';
}

void SaveWriter::Json(const nlohmann::json& value) {
  try {
    // dump builds a string of its own, so when it throws nothing has reached text_ and the second
    // dump does not follow half a value.
    text_ += value.dump();
  } catch (const nlohmann::json::type_error&) {  // a text that is not UTF-8
    replaced_ = true;
    text_ += value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

void SaveWriter::Member(std::string_view name, bool first) {
  if (!first) text_ += ',';
  text_ += '"';
  text_ += name;
  text_ += "\":";
}

}  // namespace engine
