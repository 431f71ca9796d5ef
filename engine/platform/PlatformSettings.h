#pragma once
#include <filesystem>
#include <string>

#include "engine/platform/PlatformAdAccount.h"

namespace engine::platform {

// The settings of the build that the platform stand-ins are started with. They come from a
// settings file (settings/platform.json, or the file GAME_PLATFORM_SETTINGS names), never from
// code, and reach no log.
struct PlatformSettings {
  std::string clientID;
  std::string clientToken;
  std::string serverURL;
  // The platform ad SDK's accounts: the test account with a client identifier of its own, and the
  // release account, whose client identifier is clientID.
  PlatformAdAccount testAd;
  PlatformAdAccount releaseAd;

  // Reads a file holding exactly the keys clientID, clientToken, serverURL, testAdMediaID,
  // testAdMediaKey, testAdClientID, testAdSpaceID, releaseAdMediaID, releaseAdMediaKey and
  // releaseAdSpaceID, each of the form SignInConfig or PlatformAdConfig checks. Throws
  // PlatformFileError naming the file and the key.
  static PlatformSettings Load(const std::filesystem::path& file);
};

}  // namespace engine::platform
