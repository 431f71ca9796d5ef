#pragma once
#include <filesystem>
#include <string>

namespace engine::platform {

// The settings of the build that the platform stand-ins are started with. They come from a
// settings file (settings/platform.json, or the file GAME_PLATFORM_SETTINGS names), never from
// code, and reach no log.
struct PlatformSettings {
  std::string clientID;
  std::string clientToken;
  std::string serverURL;

  // Reads a file holding exactly the keys clientID, clientToken and serverURL, each of the form
  // SignInConfig checks. Throws PlatformFileError naming the file and the key.
  static PlatformSettings Load(const std::filesystem::path& file);
};

}  // namespace engine::platform
