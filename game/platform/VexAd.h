#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/RewardAdNative.h"
#include "engine/platform/RewardVideoAd.h"
#include "engine/tasks/Routine.h"

namespace Sys {

// The game's one door to the reward-video network. Started when the game is entered, it loads and
// shows one reward video per request and turns the network's calls into the ad-end payload (was
// the reward verified?) and the ad-error payload for the error window. It grants nothing itself:
// each reward button registers its own handler for the end payload before it asks for a video.
// Static; main thread only.
class VexAd {
 public:
  VexAd() = delete;

  // A preloaded ad of the queue, with the local time its load finished.
  struct ADCached {
    std::shared_ptr<engine::platform::RewardVideoAd> RewardVideoAd;
    std::chrono::system_clock::time_point CreateTime;
  };

  // Stores the main thread's number and starts the network.
  static void Init(int mainThreadId);
  // The start's completion: a failure goes to the error window.
  static void Callbackmethod(bool success, const std::string& message);
  // The ad-loading handle, made on first use; every read asks for missing permissions.
  static std::shared_ptr<engine::platform::RewardAdNative> AdNative();
  // One reward-video request; the outcome comes later through the listeners.
  static void LoadRewardAd();

  // The queue of preloaded ads (not used by the game).
  static void CheckADLife();
  static void LoadRewardAdInQueue();
  static engine::Routine ShowAd();
};

}  // namespace Sys
