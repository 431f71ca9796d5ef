/*
 * Reads typed values out of a parsed document through small views. Get, At and Properties step to
 * inner values and hand on the asset and row, so that a conversion failing several steps later can
 * still say where it happened. The To methods look at the node's kind, convert it, and end in
 * Fail, which joins Where with the reason and throws JsonError.
 */
#include "engine/json/JsonValue.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/NumberText.h"
#include "engine/json/JsonError.h"

namespace engine {

bool JsonValue::IsNull() const { return node_ && node_->is_null(); }
bool JsonValue::IsBool() const { return node_ && node_->is_boolean(); }
bool JsonValue::IsInteger() const { return node_ && (node_->is_number_integer() || node_->is_number_unsigned()); }
bool JsonValue::IsFloat() const { return node_ && node_->is_number_float(); }
bool JsonValue::IsString() const { return node_ && node_->is_string(); }
bool JsonValue::IsObject() const { return node_ && node_->is_object(); }
bool JsonValue::IsArray() const { return node_ && node_->is_array(); }

JsonValue JsonValue::Child(const nlohmann::ordered_json* node, std::string_view name) const {
  // An empty name keeps the parent's: an element reached through At is reported under the property
  // that holds the array.
  return JsonValue(node, asset_, row_, name.empty() ? name_ : name);
}

JsonValue JsonValue::Get(std::string_view name) const {
  if (!IsObject()) return {};
  auto it = node_->find(name);
  // The absent value still carries the asset, row and name, so a later ToInt can say which
  // property was missing. Its name is a view of the caller's characters, which must outlive it; a
  // property that is found uses the key stored in the document instead.
  if (it == node_->end()) return JsonValue(nullptr, asset_, row_, name);
  return Child(&*it, it.key());
}

std::vector<JsonProperty> JsonValue::Properties() const {
  std::vector<JsonProperty> out;
  if (!IsObject()) return out;
  out.reserve(node_->size());
  for (auto it = node_->begin(); it != node_->end(); ++it) {
    const std::string& key = it.key();
    out.push_back({key, Child(&*it, key)});
  }
  return out;
}

std::size_t JsonValue::Size() const { return IsArray() ? node_->size() : 0; }

JsonValue JsonValue::At(std::size_t index) const {
  // Size is 0 for anything but an array, so this one check also covers values of other kinds.
  if (index >= Size()) return {};
  return Child(&(*node_)[index], {});
}

std::string JsonValue::Where() const {
  // For example, asset a.json with row_ 2 and name cost reads: a.json, row 3, "cost".
  std::string where = asset_ ? *asset_ : std::string("JSON");
  if (row_ != kNoRow) where += fmt::format(", row {}", row_ + 1);
  if (!name_.empty()) where += fmt::format(", \"{}\"", name_);
  return where;
}

void JsonValue::Fail(std::string_view what) const {
  throw JsonError(fmt::format("{}: {}", Where(), what));
}

std::int32_t JsonValue::ToInt() const {
  if (node_) {
    if (node_->is_number_integer()) {
      auto v = node_->get<std::int64_t>();
      if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
        return static_cast<std::int32_t>(v);
    } else if (node_->is_number_unsigned()) {
      auto v = node_->get<std::uint64_t>();
      if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return static_cast<std::int32_t>(v);
    } else if (node_->is_number_float()) {
      double v = node_->get<double>();
      // 5.0 and 1e2 pass as 5 and 100, while 0.5 differs from its truncated self and falls through
      // to Fail. The range is checked first because casting a double that does not fit is
      // undefined.
      if (std::trunc(v) == v && v >= std::numeric_limits<std::int32_t>::min() &&
          v <= std::numeric_limits<std::int32_t>::max())
        return static_cast<std::int32_t>(v);
    } else if (node_->is_string()) {
      if (auto v = NumberText::ToInt32(node_->get_ref<const std::string&>())) return *v;
    }
  }
  Fail(fmt::format("{} is not a 32-bit integer", node_ ? node_->dump() : std::string("no value")));
}

double JsonValue::ToDouble() const {
  if (node_) {
    if (node_->is_number()) return node_->get<double>();
    if (node_->is_string()) {
      if (auto v = NumberText::ToDouble(node_->get_ref<const std::string&>())) return *v;
    }
  }
  Fail(fmt::format("{} is not a number", node_ ? node_->dump() : std::string("no value")));
}

float JsonValue::ToFloat() const {
  // The size is checked while the value is still a double: 1e39 is a fine double but beyond the
  // largest float, about 3.4e38, and is refused rather than narrowed.
  double v = ToDouble();
  if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
    Fail(fmt::format("{} is out of the float range", NumberText::FromDouble(v)));
  return static_cast<float>(v);
}

std::optional<std::string> JsonValue::ToText() const {
  // No text is kept apart from an empty string, which comes back as a present, empty text.
  if (!node_ || node_->is_null()) return std::nullopt;
  if (node_->is_string()) return node_->get<std::string>();
  if (node_->is_number_integer()) return std::to_string(node_->get<std::int64_t>());
  if (node_->is_number_unsigned()) return std::to_string(node_->get<std::uint64_t>());
  if (node_->is_number_float()) return NumberText::FromDouble(node_->get<double>());
  if (node_->is_boolean()) return std::string(node_->get<bool>() ? "true" : "false");
  Fail(fmt::format("an {} has no text", node_->is_object() ? "object" : "array"));
}

// JSON null gives the text null, so only an absent value gives an empty string.
std::string JsonValue::Dump() const { return node_ ? node_->dump() : std::string(); }

}  // namespace engine
