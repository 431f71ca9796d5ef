#pragma once
#include <string>

namespace engine::platform {

// A signed-in user as the sign-in service reports it. `objectId` is the platform's id of the user
// object (the leaderboard knows its members by it): never shown or logged. The user's text form,
// for logs, is its two names; the openid belongs to the profile only.
struct PlatformUser {
  std::string username;
  std::string nickname;
  std::string objectId;

  // "player(深渊旅人)".
  std::string ToString() const { return username + "(" + nickname + ")"; }
};

}  // namespace engine::platform
