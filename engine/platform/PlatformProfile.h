#pragma once
#include <string>

namespace engine::platform {

// The signed-in user's profile: the openid that identifies the player (32 lowercase hex digits,
// made at the first sign-in on a save folder and kept for good) and the user's names.
struct PlatformProfile {
  std::string openid;
  std::string username;
  std::string nickname;
};

}  // namespace engine::platform
