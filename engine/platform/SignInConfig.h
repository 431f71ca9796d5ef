#pragma once
#include <string>

namespace engine::platform {

// How the sign-in service is started: the client identifier, the client token, the platform's
// regional API endpoint and the region. Check() refuses a value of the wrong form with a
// PlatformError (code kInvalidSetting) that names the setting and never shows its value.
struct SignInConfig {
  enum class Region { MainlandChina, Overseas };

  std::string clientID;     // 18 lowercase letters and digits
  std::string clientToken;  // 40 letters and digits
  std::string serverURL;    // a secure web address: "https://" and a host
  Region region = Region::MainlandChina;

  void Check() const;
  // The form checks one at a time: the reason a value is refused, empty when it is fine.
  static std::string ClientIdProblem(const std::string& value);
  static std::string ClientTokenProblem(const std::string& value);
  static std::string ServerUrlProblem(const std::string& value);
};

}  // namespace engine::platform
