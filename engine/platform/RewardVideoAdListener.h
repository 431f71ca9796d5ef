#pragma once
#include <memory>
#include <string>

namespace engine::platform {

class RewardVideoAd;

// What the reward-video SDK tells about one load: an error, the loaded ad, and that it is cached.
// The stand-in never makes express ads, so OnExpressRewardVideoAdLoad never comes.
class RewardVideoAdListener {
 public:
  virtual ~RewardVideoAdListener() = default;
  virtual void OnError(int code, const std::string& message) = 0;
  virtual void OnRewardVideoAdLoad(const std::shared_ptr<RewardVideoAd>& ad) = 0;
  virtual void OnRewardVideoCached() = 0;
  virtual void OnExpressRewardVideoAdLoad(const std::shared_ptr<RewardVideoAd>& ad) = 0;
  virtual void OnRewardVideoCached(const std::shared_ptr<RewardVideoAd>& ad) = 0;
};

}  // namespace engine::platform
