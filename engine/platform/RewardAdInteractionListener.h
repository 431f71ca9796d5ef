#pragma once
#include <string>

namespace engine::platform {

// What the reward-video SDK tells about a shown ad: shown, bar clicked, closed, played to the end,
// skipped, failed, the reward's verification and its arrival. `extraInfo` is the arrival's extra
// information as text (empty when none).
class RewardAdInteractionListener {
 public:
  virtual ~RewardAdInteractionListener() = default;
  virtual void OnAdShow() = 0;
  virtual void OnAdVideoBarClick() = 0;
  virtual void OnAdClose() = 0;
  virtual void OnVideoComplete() = 0;
  virtual void OnVideoSkip() = 0;
  virtual void OnVideoError() = 0;
  virtual void OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName, int rewardType,
                              float rewardPropose) = 0;
  virtual void OnRewardArrived(bool isRewardValid, int rewardType, const std::string& extraInfo) = 0;
};

}  // namespace engine::platform
