#pragma once
#include <string>

namespace engine::platform {

// A reward-video request of the platform ad SDK: the ad space, and the reward's name and count.
struct PlatformRewardVideoRequest {
  std::string adSpaceId;
  std::string rewardName;
  int rewardCount = 1;
};

}  // namespace engine::platform
