#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/LogType.h"
#include "engine/platform/RewardAdInteractionListener.h"
#include "engine/platform/RewardAdNative.h"
#include "engine/platform/RewardAdSlot.h"
#include "engine/platform/RewardVideoAd.h"
#include "engine/platform/RewardVideoAdListener.h"
#include "engine/tasks/Routine.h"

namespace Sys {

// The game's one door to the reward-video network. Started when the game is entered, it loads and
// shows one reward video per request and turns the network's calls into the ad-end payload (was
// the reward verified?) and the ad-error payload for the error window. It grants nothing itself:
// each reward button registers its own handler for the end payload before it asks for a video.
// Beside the requests it keeps a queue of preloaded ads that the game does not use. Static; every
// listener call is asked for on the main thread, and each logs whether it came there.
class VexAd {
 public:
  VexAd() = delete;

  // A preloaded ad of the queue, with the local time its load finished.
  struct ADCached {
    std::shared_ptr<engine::platform::RewardVideoAd> RewardVideoAd;
    std::chrono::system_clock::time_point CreateTime;
  };

  // The load of one request: logs, and shows the ad as soon as it has loaded; an error ends the
  // request with an unverified end and goes to the error window.
  class RewardVideoAdListener : public engine::platform::RewardVideoAdListener {
   public:
    void OnError(int code, const std::string& message) override;
    void OnRewardVideoAdLoad(const std::shared_ptr<engine::platform::RewardVideoAd>& ad) override;
    void OnRewardVideoCached() override;
    void OnExpressRewardVideoAdLoad(const std::shared_ptr<engine::platform::RewardVideoAd>& ad) override;
    void OnRewardVideoCached(const std::shared_ptr<engine::platform::RewardVideoAd>& ad) override;
  };

  // A shown ad of a request: logs each step; the verify call sends the end payload, a play error an
  // unverified end and the error window's payload, and a close disposes the ad. A close that no
  // verify call or play error came before ends the video unverified, so no reward handler stays
  // waiting to be paid by some later video.
  class RewardAdInteractionListener : public engine::platform::RewardAdInteractionListener {
   public:
    void OnAdShow() override;
    void OnAdVideoBarClick() override;
    void OnAdClose() override;
    void OnVideoComplete() override;
    void OnVideoSkip() override;
    void OnVideoError() override;
    void OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName, int rewardType,
                        float rewardPropose) override;
    void OnRewardArrived(bool isRewardValid, int rewardType, const std::string& extraInfo) override;

   protected:
    // Sends this video's end payload; a close calls EndAtClose, which sends an unverified end only
    // when none has gone yet.
    void End(bool verified);
    void EndAtClose();
    // Whether this video has sent its end payload.
    bool _ended = false;
  };

  // The load of a queued ad: logs like a request's load and caches the loaded ad instead of showing
  // it; an error is only logged. Every end of the load frees the queue's lock.
  class RewardVideoAdQueueListener : public engine::platform::RewardVideoAdListener {
   public:
    void OnError(int code, const std::string& message) override;
    void OnRewardVideoAdLoad(const std::shared_ptr<engine::platform::RewardVideoAd>& ad) override;
    void OnRewardVideoCached() override;
    void OnExpressRewardVideoAdLoad(const std::shared_ptr<engine::platform::RewardVideoAd>& ad) override;
    void OnRewardVideoCached(const std::shared_ptr<engine::platform::RewardVideoAd>& ad) override;
  };

  // A shown queued ad: logs like a request's ad; its close or play error drops the first cached ad.
  class RewardAdQueueInteractionListener : public RewardAdInteractionListener {
   public:
    void OnAdClose() override;
    void OnVideoError() override;
  };

  static inline int _mainThreadId = 0;
  static inline std::shared_ptr<engine::platform::RewardVideoAd> _rewardVideoAd;
  static constexpr const char* AndroidSlotID = "948120637";
  static inline std::shared_ptr<engine::platform::RewardAdNative> _adNative;
  static inline std::vector<ADCached> _ads;
  static inline bool _loadLock = false;
  static inline bool callbackOnMainThread = true;

  // Stores the main thread's number and starts the network with the game's privacy answers.
  static void Init(int mainThreadId);
  // The start's completion, on whatever thread the network calls it: a failure goes to the error
  // window (handed to the main thread).
  static void Callbackmethod(bool success, const std::string& message);
  // The ad-loading handle, made on first use; every read asks for missing permissions.
  static std::shared_ptr<engine::platform::RewardAdNative> AdNative();
  // One reward-video request: the ad held before is disposed; the outcome comes later through the
  // listeners.
  static void LoadRewardAd();

  // The queue of preloaded ads. CheckADLife starts a load for an empty queue and drops the first ad
  // once it is more than an hour old; ShowAd shows the first ad, waiting (frame by frame) for a load
  // when there is none.
  static void CheckADLife();
  static void LoadRewardAdInQueue();
  static engine::Routine ShowAd();

  // Every field back to its start (the handle and the ads of an engine that is gone are dropped).
  static void ResetForTests();

 private:
  // The slot every load asks for.
  static engine::platform::RewardAdSlot Slot();
  // "True" when the caller runs on the thread Init stored, else "False".
  static std::string OnMainThread();
  // The load line of a loaded ad's media information.
  static void LogLoaded(const engine::platform::RewardVideoAd& ad);
  // The end payload, and for a problem the error window's payload too.
  static void SendEnd(bool verified);
  static void SendError(const std::string& logs, engine::LogType type);
  // Disposes and removes the first cached ad, holding the queue's lock meanwhile.
  static void DropFirstCached();
  // A flag as the log lines write it: "True" or "False".
  static std::string Text(bool flag);
};

}  // namespace Sys
