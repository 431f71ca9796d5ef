#pragma once
#include <memory>
#include <string>

namespace engine::platform {

class PlatformRewardVideoAd;

// What the platform ad SDK tells about a shown reward video: shown, closed, played to the end,
// failed, the reward's verification (with the check's code and message), and skipped.
class PlatformRewardVideoInteractionListener {
 public:
  virtual ~PlatformRewardVideoInteractionListener() = default;
  virtual void OnAdShow(const std::shared_ptr<PlatformRewardVideoAd>& ad) = 0;
  virtual void OnAdClose(const std::shared_ptr<PlatformRewardVideoAd>& ad) = 0;
  virtual void OnVideoComplete(const std::shared_ptr<PlatformRewardVideoAd>& ad) = 0;
  virtual void OnVideoError(const std::shared_ptr<PlatformRewardVideoAd>& ad) = 0;
  virtual void OnRewardVerify(const std::shared_ptr<PlatformRewardVideoAd>& ad, bool rewardVerify, int rewardAmount,
                              const std::string& rewardName, int code, const std::string& msg) = 0;
  virtual void OnSkippedVideo(const std::shared_ptr<PlatformRewardVideoAd>& ad) = 0;
};

}  // namespace engine::platform
