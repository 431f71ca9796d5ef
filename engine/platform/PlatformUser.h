#pragma once
#include <string>

namespace engine::platform {

// A signed-in user as the sign-in service reports it. Its text form, for logs, is these two
// names; the openid belongs to the profile only.
struct PlatformUser {
  std::string username;
  std::string nickname;
};

}  // namespace engine::platform
