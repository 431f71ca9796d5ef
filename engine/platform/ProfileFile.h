#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/platform/PlatformProfile.h"

namespace engine::platform {

// "PlatformProfile.json" in the save folder: the profile of the one user of this folder and
// whether that user is signed in. Written whole (a temporary file renamed over the old one). A
// file that cannot be read as a profile is copied aside as a bad save file is
// ("PlatformProfile.json.bad-<time>"), an error names it, and it reads as no profile. No failure
// throws; none shows the openid. With no folder the profile is kept in memory only.
class ProfileFile {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  static constexpr const char* kFileName = "PlatformProfile.json";

  struct Stored {
    PlatformProfile profile;
    bool signedIn = false;
  };

  ProfileFile(std::filesystem::path folder, Clock clock);

  std::optional<Stored> Load();
  void Save(const Stored& stored);
  std::filesystem::path Path() const { return folder_ / kFileName; }

  static bool IsOpenid(const std::string& text);

 private:
  std::filesystem::path folder_;
  Clock clock_;
  bool writesRefused_ = false;  // the bad file could not be copied aside: it stays as it is
};

}  // namespace engine::platform
