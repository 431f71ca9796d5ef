/*
 * Turns JSON text into a nlohmann document by listening to the library's parse events. Both Parse
 * overloads run ParseInto, which feeds the text to a DomBuilder; the builder places each value as
 * it arrives and keeps a stack of the containers still open. An event that returns false stops the
 * parse, and ParseInto turns what the builder noted, the nesting limit or a byte position with a
 * message, into a Failure.
 */
#include "engine/json/JsonText.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

struct LineColumn {
  std::size_t line = 1;
  std::size_t column = 1;
};

// nlohmann reports the count of bytes read up to and including the offending one; lines and
// columns count from 1, columns in characters so that Chinese text reads right.
LineColumn Locate(std::string_view text, std::size_t bytesRead) {
  std::size_t at = std::min(bytesRead == 0 ? 0 : bytesRead - 1, text.size());
  LineColumn where;
  for (std::size_t i = 0; i < at; ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++where.line;
      where.column = 1;
    } else if ((c & 0xC0) != 0x80) {
      // UTF-8 continuation bytes (10xxxxxx) do not get here, so a three-byte character moves the
      // column by one.
      ++where.column;
    }
  }
  return where;
}

// The reason part of nlohmann's message, without its "[json.exception...]" prefix and its own
// position.
std::string Reason(const std::string& what) {
  std::string reason = what;
  if (reason.rfind('[', 0) == 0) {
    auto close = reason.find("] ");
    if (close != std::string::npos) reason.erase(0, close + 2);
  }
  // This looks at the start of the text, so it has to come after the bracketed prefix is gone. A
  // number that overflows has no "parse error" position in its message, which then stays whole.
  if (reason.rfind("parse error", 0) == 0) {
    auto colon = reason.find(": ");
    if (colon != std::string::npos) reason.erase(0, colon + 2);
  }
  return reason;
}

// Builds the document from the parser's events.
template <class Json>
class DomBuilder final : public nlohmann::json_sax<Json> {
 public:
  using typename nlohmann::json_sax<Json>::number_integer_t;
  using typename nlohmann::json_sax<Json>::number_unsigned_t;
  using typename nlohmann::json_sax<Json>::number_float_t;
  using typename nlohmann::json_sax<Json>::string_t;
  using typename nlohmann::json_sax<Json>::binary_t;

  explicit DomBuilder(Json& root) : root_(root) {}

  bool null() override { return Put(nullptr) != nullptr; }
  bool boolean(bool value) override { return Put(value) != nullptr; }
  bool number_integer(number_integer_t value) override { return Put(value) != nullptr; }
  bool number_unsigned(number_unsigned_t value) override { return Put(value) != nullptr; }
  bool number_float(number_float_t value, const string_t&) override { return Put(value) != nullptr; }
  bool string(string_t& value) override { return Put(std::move(value)) != nullptr; }
  bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))) != nullptr; }
  bool start_object(std::size_t) override { return Open(Put(Json::object())); }
  bool key(string_t& name) override {
    // One name is enough for all levels: Put uses it up when the value arrives, before a nested
    // object can bring names of its own.
    key_ = std::move(name);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Put(Json::array())); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
    errorAt_ = position;
    error_ = Reason(e.what());
    return false;
  }

  bool TooDeep() const { return tooDeep_; }
  std::size_t ErrorAt() const { return errorAt_; }
  const std::string& Error() const { return error_; }

 private:
  // Places a value in the open container (or as the root) and returns where it now lives.
  Json* Put(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    // Only the innermost container ever grows. Its ancestors stay unchanged while it is open, so
    // the pointers held in open_ are not moved by a reallocation.
    Json& top = *open_.back();
    if (top.is_array()) {
      top.push_back(std::move(value));
      return &top.back();
    }
    Json& slot = top[key_];  // a repeated name keeps its first place and takes the later value
    slot = std::move(value);
    return &slot;
  }
  bool Open(Json* container) {
    // The container is already placed but not yet open here: with 256 open, the 257th level is
    // refused.
    if (open_.size() >= static_cast<std::size_t>(JsonText::kMaxDepth)) {
      tooDeep_ = true;
      return false;
    }
    open_.push_back(container);
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  Json& root_;
  std::vector<Json*> open_;
  std::string key_;
  bool tooDeep_ = false;
  std::size_t errorAt_ = 0;
  std::string error_;
};

// On failure `out` may hold the part that was built before the parse stopped, so callers should
// use it only after true.
template <class Json>
bool ParseInto(std::string_view text, Json& out, JsonText::Failure& failure) {
  DomBuilder<Json> builder(out);
  if (Json::sax_parse(text.begin(), text.end(), &builder)) return true;
  failure = {};
  failure.tooDeep = builder.TooDeep();
  if (!failure.tooDeep) {
    LineColumn at = Locate(text, builder.ErrorAt());
    failure.line = at.line;
    failure.column = at.column;
    failure.reason = builder.Error();
  }
  return false;
}

}  // namespace

bool JsonText::Parse(std::string_view text, nlohmann::json& out, Failure& failure) {
  return ParseInto(text, out, failure);
}

bool JsonText::Parse(std::string_view text, nlohmann::ordered_json& out, Failure& failure) {
  return ParseInto(text, out, failure);
}

}  // namespace engine
