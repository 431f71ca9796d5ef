#pragma once
#include <string>

namespace engine::platform {

// How the platform ad SDK is started: the media identifier, name and key, the debug-log switch, the
// media version, the channel and the client identifier. Check() refuses an account value of the
// wrong form with a PlatformError (code kInvalidSetting) that names the setting and never shows
// its value.
struct PlatformAdConfig {
  std::string mediaId;   // seven decimal digits
  std::string mediaName;
  std::string mediaKey;  // 64 letters and digits
  bool debugLog = false;
  std::string mediaVersion;
  std::string channel;
  std::string clientId;  // 18 lowercase letters and digits

  void Check() const;
  // The form checks of the account values: the reason a value is refused, empty when it is fine.
  static std::string MediaIdProblem(const std::string& value);
  static std::string MediaKeyProblem(const std::string& value);
  static std::string AdSpaceIdProblem(const std::string& value);
};

}  // namespace engine::platform
