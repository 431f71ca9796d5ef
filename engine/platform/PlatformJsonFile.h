#pragma once
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::platform {

// One JSON file of the platform stand-ins, read whole, with the checks its readers share. Every
// failure is a PlatformFileError naming the file and the key path ("signIn.login[1].code"); no
// message quotes what the file holds, so nothing secret reaches a log.
class PlatformJsonFile {
 public:
  // Reads and parses the file; a file that cannot be read or is no JSON fails (with the line and
  // column of the fault).
  explicit PlatformJsonFile(std::filesystem::path file);

  const nlohmann::json& Root() const { return root_; }
  const std::filesystem::path& File() const { return file_; }

  [[noreturn]] void Fail(const std::string& keyPath, const std::string& why) const;
  // Fails unless the value is an object whose keys are all among `keys`.
  void Object(const nlohmann::json& v, const std::string& keyPath,
              std::initializer_list<std::string_view> keys) const;
  std::string Text(const nlohmann::json& v, const std::string& keyPath) const;
  std::int64_t Integer(const nlohmann::json& v, const std::string& keyPath, std::int64_t min, std::int64_t max) const;

  // "signIn" + "login" -> "signIn.login"; a top-level key stands alone.
  static std::string Member(const std::string& keyPath, std::string_view key);
  static std::string Element(const std::string& keyPath, std::size_t index);

 private:
  std::filesystem::path file_;
  nlohmann::json root_;
};

}  // namespace engine::platform
