#pragma once
#include <string>

namespace engine::platform {

// The description of a reward-video ad slot handed to the reward-video SDK with each load.
struct RewardAdSlot {
  static constexpr int kVertical = 0;
  static constexpr int kHorizontal = 1;

  std::string codeId;
  bool supportDeepLink = true;
  int imageAcceptedWidth = 0;
  int imageAcceptedHeight = 0;
  int orientation = kVertical;
};

}  // namespace engine::platform
