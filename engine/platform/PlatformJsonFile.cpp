/*
 * Reads one JSON file whole in the constructor and gives readers the parsed tree plus checks for
 * its values. A reader takes Root, passes it to Object first, then fetches each value through Text
 * or Integer, handing along the key path it has reached. Each failed check goes through Fail,
 * which throws, so code after a check can rely on it.
 */
#include "engine/platform/PlatformJsonFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/json/JsonText.h"
#include "engine/platform/PlatformFileError.h"

namespace engine::platform {

PlatformJsonFile::PlatformJsonFile(std::filesystem::path file) : file_(std::move(file)) {
  std::ifstream in(file_, std::ios::binary);
  std::error_code ec;
  // On Linux a stream can open a directory without an error, so the directory test is needed to
  // stop it here rather than as empty JSON.
  if (!in || std::filesystem::is_directory(file_, ec))
    throw PlatformFileError(fmt::format("{}: cannot be read", file_.string()));
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  // The parser's reason is left out: it may quote the file, and a settings file holds a token.
  JsonText::Failure failure;
  if (!JsonText::Parse(text, root_, failure)) {
    if (failure.tooDeep) throw PlatformFileError(fmt::format("{}: no valid JSON: nested too deep", file_.string()));
    throw PlatformFileError(
        fmt::format("{}: no valid JSON at line {}, column {}", file_.string(), failure.line, failure.column));
  }
}

void PlatformJsonFile::Fail(const std::string& keyPath, const std::string& why) const {
  // An empty key path stands for the root, and its message goes without the path prefix.
  throw PlatformFileError(
      fmt::format("{}: {}{}", file_.string(), keyPath.empty() ? std::string() : keyPath + ": ", why));
}

void PlatformJsonFile::Object(const nlohmann::json& v, const std::string& keyPath,
                              std::initializer_list<std::string_view> keys) const {
  // This check comes first because items() also accepts values that are not objects. Absent keys
  // pass here; a reader that needs one has to test for it.
  if (!v.is_object()) Fail(keyPath, "must be an object");
  for (const auto& [key, value] : v.items()) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      std::string known;
      for (std::string_view k : keys) known += (known.empty() ? "" : ", ") + std::string(k);
      Fail(Member(keyPath, key), "unknown key (known here: " + known + ")");
    }
  }
}

std::string PlatformJsonFile::Text(const nlohmann::json& v, const std::string& keyPath) const {
  if (!v.is_string()) Fail(keyPath, "must be a text");
  return v.get<std::string>();
}

std::int64_t PlatformJsonFile::Integer(const nlohmann::json& v, const std::string& keyPath, std::int64_t min,
                                       std::int64_t max) const {
  std::string range = fmt::format("must be a whole number from {} to {}", min, max);
  if (!v.is_number_integer()) Fail(keyPath, range);
  // Large unsigned values are stopped before the signed read, where 18446744073709551615 would
  // turn into -1 and could pass a range that includes it.
  if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(max)) Fail(keyPath, range);
  auto n = v.get<std::int64_t>();
  if (n < min || n > max) Fail(keyPath, range);
  return n;
}

std::string PlatformJsonFile::Member(const std::string& keyPath, std::string_view key) {
  return keyPath.empty() ? std::string(key) : keyPath + "." + std::string(key);
}

// The index counts from zero: "signIn.login" and 1 give "signIn.login[1]".
std::string PlatformJsonFile::Element(const std::string& keyPath, std::size_t index) {
  return fmt::format("{}[{}]", keyPath, index);
}

}  // namespace engine::platform
