#pragma once
#include <stdexcept>
#include <string>

namespace engine::platform {

// A settings or outcomes file of the platform stand-ins that cannot be used: the message names the
// file and the key path of what is wrong ("outcomes.json: signIn.login[1]: ..."). The game stops
// before it starts.
class PlatformFileError : public std::runtime_error {
 public:
  explicit PlatformFileError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine::platform
