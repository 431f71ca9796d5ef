#pragma once
#include <string>

namespace engine::platform {

// One account of the game at the platform ad SDK: the media identifier and key, the client
// identifier the SDK is started with, and the ad space of the reward videos. Settings, never logged.
struct PlatformAdAccount {
  std::string mediaID;    // seven decimal digits
  std::string mediaKey;   // 64 letters and digits
  std::string clientID;   // 18 lowercase letters and digits
  std::string adSpaceID;  // seven decimal digits
};

}  // namespace engine::platform
