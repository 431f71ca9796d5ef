#pragma once
#include <memory>
#include <string>

namespace engine::platform {

class PlatformRewardVideoAd;

// What the platform ad SDK tells about the load of a reward video: cached, loaded, or an error.
class PlatformRewardVideoLoadListener {
 public:
  virtual ~PlatformRewardVideoLoadListener() = default;
  virtual void OnRewardVideoAdCached(const std::shared_ptr<PlatformRewardVideoAd>& ad) = 0;
  virtual void OnRewardVideoAdLoad(const std::shared_ptr<PlatformRewardVideoAd>& ad) = 0;
  virtual void OnError(int code, const std::string& message) = 0;
};

}  // namespace engine::platform
