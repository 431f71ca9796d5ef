#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/PlatformRewardVideoInteractionListener.h"
#include "engine/platform/PlatformRewardVideoLoadListener.h"
#include "engine/platform/PlatformRewardVideoRequest.h"
#include "engine/platform/RewardVideoPlayback.h"

namespace engine::platform {

// A reward video of the platform ad SDK stand-in, made from a request: it loads with its load
// listener (the reward-video window shows from the load on), is shown with its interaction listener,
// and is disposed, which closes its window and calls nothing more. Every call comes on the main
// thread. Its kind is "RewardVideo". Only the SDK makes one.
class PlatformRewardVideoAd : public std::enable_shared_from_this<PlatformRewardVideoAd> {
 public:
  static constexpr const char* kKind = "RewardVideo";

  const PlatformRewardVideoRequest& Request() const { return request_; }
  std::string Kind() const { return kKind; }
  void SetLoadListener(std::shared_ptr<PlatformRewardVideoLoadListener> listener) { load_ = std::move(listener); }
  // A new load; one still going is dropped without a call.
  void Load();
  void SetInteractionListener(std::shared_ptr<PlatformRewardVideoInteractionListener> listener) {
    interaction_ = std::move(listener);
  }
  void Show();
  void Dispose();
  bool Disposed() const { return disposed_; }

 private:
  friend class PlatformAdSdk;
  explicit PlatformRewardVideoAd(PlatformRewardVideoRequest request) : request_(std::move(request)) {}

  PlatformRewardVideoRequest request_;
  // Made by the SDK: a playback of the next video outcome, requested.
  std::function<std::shared_ptr<RewardVideoPlayback>()> startLoad_;
  std::shared_ptr<RewardVideoPlayback> playback_;
  std::shared_ptr<PlatformRewardVideoLoadListener> load_;
  std::shared_ptr<PlatformRewardVideoInteractionListener> interaction_;
  bool disposed_ = false;
};

}  // namespace engine::platform
