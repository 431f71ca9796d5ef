#pragma once
#include <functional>
#include <memory>

#include "engine/platform/RewardAdSlot.h"
#include "engine/platform/RewardVideoAdListener.h"

namespace engine::platform {

// The reward-video SDK's ad-loading handle: each load of a slot asks its SDK for one video, whose
// load listener is called on the main thread or, when asked so, on a thread of its own.
class RewardAdNative {
 public:
  using LoadCall = std::function<void(const RewardAdSlot&, std::shared_ptr<RewardVideoAdListener>, bool)>;
  explicit RewardAdNative(LoadCall load) : load_(std::move(load)) {}

  void LoadRewardVideoAd(const RewardAdSlot& slot, std::shared_ptr<RewardVideoAdListener> listener,
                         bool callbackOnMainThread) {
    load_(slot, std::move(listener), callbackOnMainThread);
  }

 private:
  LoadCall load_;
};

}  // namespace engine::platform
