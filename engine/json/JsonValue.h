#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct JsonProperty;

// A read-only view of one value inside a JsonDocument (it lives as long as the document), or of no
// value at all: reading a property that is not there gives an absent value rather than an error,
// and only converting it fails. Conversion errors name the asset, the row and the property.
class JsonValue {
 public:
  JsonValue() = default;

  bool IsAbsent() const { return node_ == nullptr; }
  bool IsNull() const;
  bool IsBool() const;
  // An integer token (5, -3) as opposed to a floating-point one (5.0, 0.5, 1e2).
  bool IsInteger() const;
  bool IsFloat() const;
  bool IsNumber() const { return IsInteger() || IsFloat(); }
  bool IsString() const;
  bool IsObject() const;
  bool IsArray() const;

  // A property of an object by name; absent when there is none or this is not an object.
  JsonValue Get(std::string_view name) const;
  JsonValue operator[](std::string_view name) const { return Get(name); }
  // The properties of an object in file order; empty for anything else.
  std::vector<JsonProperty> Properties() const;
  // The elements of an array; 0 and absent for anything else or past the end.
  std::size_t Size() const;
  JsonValue At(std::size_t index) const;

  // An integer token, a whole-valued float, or a string holding a 32-bit integer. Throws JsonError
  // for anything else (absent, null, a fraction, out of range).
  std::int32_t ToInt() const;
  // A number token or a string holding a decimal number; throws JsonError otherwise.
  double ToDouble() const;
  float ToFloat() const;
  // A string's own text, a number's decimal text (a whole-valued float without fraction: "3"),
  // "true" or "false"; no text for an absent value or null. Throws JsonError for an object or array.
  std::optional<std::string> ToText() const;
  // The value as compact JSON text (for warnings that quote a row); empty for an absent value.
  std::string Dump() const;
  // Where this value sits, for messages: the asset, the row (from 1) and the property when known.
  std::string Where() const;

 private:
  friend class JsonDocument;
  JsonValue(const nlohmann::ordered_json* node, const std::string* asset, std::size_t row, std::string_view name)
      : node_(node), asset_(asset), row_(row), name_(name) {}
  JsonValue Child(const nlohmann::ordered_json* node, std::string_view name) const;
  [[noreturn]] void Fail(std::string_view what) const;

  static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);
  const nlohmann::ordered_json* node_ = nullptr;
  const std::string* asset_ = nullptr;
  std::size_t row_ = kNoRow;
  std::string_view name_;
};

// One property of an object: its name as written in the file and its value.
struct JsonProperty {
  std::string_view name;
  JsonValue value;
};

}  // namespace engine
