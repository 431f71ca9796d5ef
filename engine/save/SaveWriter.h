#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Writes one save value's JSON text straight from the value, without building a document first:
// numbers, flags, texts and null, and the brackets, commas and member names of lists and records.
// The callers (SaveFormat) put the pieces in order; the writer only appends. A text that is not
// valid UTF-8 is written with each bad sequence replaced by U+FFFD, and the writer remembers that
// it did so.
class SaveWriter {
 public:
  void Int(long long value);
  void Unsigned(unsigned long long value);
  // The shortest text that reads back as the same double; a whole number keeps a ".0". Not a
  // finite number: null, as the JSON library writes it.
  void Double(double value);
  void Float(float value);
  void Bool(bool value) { text_ += value ? "true" : "false"; }
  void Null() { text_ += "null"; }
  void Text(std::string_view text);
  // A value already in the library's document form.
  void Json(const nlohmann::json& value);

  void Open(char bracket) { text_ += bracket; }
  void Close(char bracket) { text_ += bracket; }
  void Comma() { text_ += ','; }
  // `"name":` of a record member, a plain name that needs no escape (a C++ member name); the
  // first member of a record passes first = true.
  void Member(std::string_view name, bool first);

  const std::string& Text() const { return text_; }
  std::string Take() { return std::move(text_); }
  // Whether a text had bad UTF-8 replaced.
  bool Replaced() const { return replaced_; }

 private:
  std::string text_;
  bool replaced_ = false;
};

}  // namespace engine
