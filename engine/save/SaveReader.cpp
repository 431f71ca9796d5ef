/*
 * Checks parsed JSON values against what a member can hold and hands them back as plain C++ values
 * or as references into the JSON. Each check either returns or throws an Error through Wrong or
 * directly. As the exception climbs through nested At calls, Within prefixes one place per level,
 * so the finished message gives the whole path.
 */
#include "engine/save/SaveReader.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace engine {
namespace {

// Doubles up to this size hold every whole number exactly.
constexpr double kExactWhole = 9007199254740992.0;  // 2^53

}  // namespace

// The path grows from the inside out: "x" within "[1]" becomes "[1]: x", within "Attr" then
// ".Attr[1]: x", and within "[3]" finally "[3].Attr[1]: x". The colon is added only while the
// message has no path yet.
void SaveReader::Error::Within(std::string_view place) {
  bool joined = message_.starts_with('[') || message_.starts_with('.');
  bool member = !place.starts_with('[');
  message_ = fmt::format("{}{}{}{}", member && !place.empty() ? "." : "", place, joined ? "" : ": ", message_);
}

void SaveReader::Wrong(std::string_view wanted, const nlohmann::json& found) {
  throw Error(fmt::format("应为{}, 存的是 {}", wanted, Shown(found)));
}

std::string SaveReader::Shown(const nlohmann::json& j) {
  // The replace handler keeps dump from throwing on invalid UTF-8, which would hide the error
  // being reported.
  std::string text = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  constexpr std::size_t kLongest = 40;
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
  return text;
}

long long SaveReader::Integer(const nlohmann::json& j, long long min, long long max) {
  auto wanted = [&] { return fmt::format(" {} 到 {} 的整数", min, max); };
  if (j.is_number_unsigned()) {
    auto value = j.get<std::uint64_t>();
    // A negative max is ruled out first, because its cast to unsigned would become a huge limit.
    if (max >= 0 && value <= static_cast<std::uint64_t>(max)) return static_cast<long long>(value);
  } else if (j.is_number_integer()) {
    auto value = j.get<std::int64_t>();
    if (value >= min && value <= max) return value;
  } else if (j.is_number_float()) {
    double value = j.get<double>();
    // This takes 2.0 and 1e3 but not 2.5, and the size limit keeps the cast to long long in range.
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) <= kExactWhole) {
      auto whole = static_cast<long long>(value);
      if (whole >= min && whole <= max) return whole;
    }
  }
  Wrong(wanted(), j);
}

double SaveReader::Number(const nlohmann::json& j, double max) {
  if (j.is_number()) {
    double value = j.get<double>();
    if (std::isfinite(value) && std::fabs(value) <= max) return value;
  }
  Wrong("有限的数", j);
}

bool SaveReader::Flag(const nlohmann::json& j) {
  if (!j.is_boolean()) Wrong(" true 或 false", j);
  return j.get<bool>();
}

const std::string& SaveReader::Text(const nlohmann::json& j) {
  if (!j.is_string()) Wrong("文字", j);
  // The reference points into j, so j must outlive its use.
  return j.get_ref<const std::string&>();
}

const nlohmann::json::array_t& SaveReader::List(const nlohmann::json& j) {
  if (!j.is_array()) Wrong("列表", j);
  return j.get_ref<const nlohmann::json::array_t&>();
}

const nlohmann::json::array_t& SaveReader::List(const nlohmann::json& j, std::size_t size) {
  const auto& list = List(j);
  if (list.size() != size) Wrong(fmt::format(" {} 项的列表", size), j);
  return list;
}

const nlohmann::json& SaveReader::Member(const nlohmann::json& j, std::string_view name) {
  if (!j.is_object()) Wrong("记录", j);
  auto found = j.find(name);
  if (found == j.end()) throw Error(fmt::format("缺少成员 {}", name));
  return *found;
}

}  // namespace engine
