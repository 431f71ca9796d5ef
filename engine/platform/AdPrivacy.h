#pragma once
#include <optional>
#include <string>

namespace engine::platform {

// The privacy answers an ad SDK is started with: what it may use and what the game hands it. The
// stand-ins keep them for inspection and collect nothing.
struct AdPrivacy {
  struct Location {
    double latitude = 0;
    double longitude = 0;
  };

  bool canUseLocation = true;
  std::optional<Location> location;
  bool canUsePhoneState = true;
  std::optional<std::string> imei;  // an empty text is an answer too
  bool canUseWifiState = true;
  std::optional<std::string> macAddress;
  bool canUseWriteExternal = true;
  std::optional<std::string> oaid;
  bool canReadAppList = true;
  bool canUseAndroidId = true;
  std::optional<std::string> customUser;
};

}  // namespace engine::platform
