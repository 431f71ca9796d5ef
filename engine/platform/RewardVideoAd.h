#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/RewardAdInteractionListener.h"
#include "engine/platform/RewardVideoPlayback.h"

namespace engine::platform {

// A reward video of the reward-video SDK stand-in, handed over by a load: it takes an interaction
// listener (called on the main thread or, when asked so, on a thread of its own), is shown once in
// the reward-video window, tells its media information and is disposed, which closes its window and
// calls nothing more. Only the SDK makes one.
class RewardVideoAd {
 public:
  void SetRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener,
                                      bool callbackOnMainThread);
  void ShowRewardVideoAd();
  void Dispose();
  // "expireTimestamp": the load's game time plus 30 minutes, in ms; "materialMetaIsFromPreload": "false".
  std::map<std::string, std::string> GetMediaExtraInfo() const { return mediaInfo_; }
  bool Disposed() const { return disposed_; }

 private:
  friend class RewardVideoSdk;
  RewardVideoAd() = default;
  // Calls the interaction listener, if any, on the thread it asked for.
  void Interact(const std::function<void(RewardAdInteractionListener&)>& call) const;

  std::shared_ptr<RewardVideoPlayback> playback_;
  std::shared_ptr<RewardAdInteractionListener> interaction_;
  bool interactionOnMainThread_ = true;
  std::map<std::string, std::string> mediaInfo_;
  bool loaded_ = false;
  bool disposed_ = false;
};

}  // namespace engine::platform
