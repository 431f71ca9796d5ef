#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/AdPrivacy.h"
#include "engine/platform/PlatformAdAccount.h"
#include "engine/platform/PlatformRewardVideoAd.h"
#include "engine/platform/PlatformRewardVideoInteractionListener.h"
#include "engine/platform/PlatformRewardVideoLoadListener.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/tasks/Task.h"

namespace Sys {

// Reward videos through the platform's own ad SDK: the one implementation behind the static
// service Sys::AdSys (test account) and the scene component UI::AdScript (release account). It
// starts the SDK with an account's configuration and the game's privacy answers, requests, loads and
// plays one video at a time, and writes every step to the log (never an account value). An account
// that reports ends turns the video's outcome into the ad-end payload; the other only logs. Its
// owner keeps the held ad and the main thread's number; one player serves each owner.
class PlatformAdPlayer : public std::enable_shared_from_this<PlatformAdPlayer> {
 public:
  using Ad = engine::platform::PlatformRewardVideoAd;

  // What tells the two set-ups apart. The account values come from the platform settings.
  struct Account {
    const char* mediaName;
    const char* channel;
    const char* rewardName;
    engine::platform::PlatformAdAccount engine::platform::PlatformSettings::*values;
    // The client identifier the SDK starts with.
    const std::string& (*clientId)(const engine::platform::PlatformSettings&);
    bool reportsEnd;
  };
  static constexpr int kRewardCount = 9;
  // How long a load waits for the SDK it started itself, in seconds of game time.
  static constexpr double kStartWaitSeconds = 10;

  // The privacy answers the SDK is started with: no location, no IMEI (an empty text), no OAID and
  // no custom user; phone state, Wi-Fi state, external storage, the list of installed applications
  // and the Android identifier allowed.
  struct FormalCustomControllerWrapper : engine::platform::AdPrivacy {
    FormalCustomControllerWrapper();
  };

  // The load of the held ad: logs, and plays the ad once it has loaded. A close while it loads ends
  // the request unverified for an account that reports ends.
  class RewardVideoAdLoadListener : public engine::platform::PlatformRewardVideoLoadListener {
   public:
    explicit RewardVideoAdLoadListener(std::weak_ptr<PlatformAdPlayer> player) : player_(std::move(player)) {}
    void OnRewardVideoAdCached(const std::shared_ptr<Ad>& ad) override;
    void OnRewardVideoAdLoad(const std::shared_ptr<Ad>& ad) override;
    void OnError(int code, const std::string& message) override;

   private:
    std::weak_ptr<PlatformAdPlayer> player_;
  };

  // A played ad: logs each step; for an account that reports ends, the verify call sends its flag,
  // a play error false, and a close that neither came before false too, so no reward handler stays
  // waiting for some later video.
  class RewardVideoInteractionListener : public engine::platform::PlatformRewardVideoInteractionListener {
   public:
    explicit RewardVideoInteractionListener(std::weak_ptr<PlatformAdPlayer> player) : player_(std::move(player)) {}
    void OnAdShow(const std::shared_ptr<Ad>& ad) override;
    void OnAdClose(const std::shared_ptr<Ad>& ad) override;
    void OnVideoComplete(const std::shared_ptr<Ad>& ad) override;
    void OnVideoError(const std::shared_ptr<Ad>& ad) override;
    void OnRewardVerify(const std::shared_ptr<Ad>& ad, bool rewardVerify, int rewardAmount,
                        const std::string& rewardName, int code, const std::string& msg) override;
    void OnSkippedVideo(const std::shared_ptr<Ad>& ad) override;

   private:
    // The end payload, once per video, for an account that reports ends.
    void End(bool verified);
    std::weak_ptr<PlatformAdPlayer> player_;
    bool ended_ = false;
  };

  // `heldAd` and `mainThreadId` are the owner's fields; they outlive the player.
  PlatformAdPlayer(const Account& account, std::shared_ptr<Ad>* heldAd, const int* mainThreadId);

  // Starts the SDK with the account's configuration and the privacy answers; logs "初始化完毕".
  void Init();
  // "[Lumen:QuilloAd] {content} | Time: {local date and time, short form}".
  static void ShowText(const std::string& content);
  // The local date and time in the short general form: "2026/1/5 9:07".
  static std::string ShortDateTime(std::chrono::system_clock::time_point time);
  void RequestPermission();
  // Starts the SDK through `init` when it is not started and waits for it (at most
  // kStartWaitSeconds), then requests a new video in place of the held one and loads it. Ends
  // quietly once the player is gone.
  static engine::Task<> LoadRewardVideoAd(std::weak_ptr<PlatformAdPlayer> player, std::function<void()> init);
  // Plays the held ad, once the SDK is started and an ad is held.
  void PlayRewardVideoAd();

 private:
  void Request();
  // "True" when the caller runs on the owner's main thread, else "False".
  std::string OnMainThread() const;

  const Account& account_;
  std::shared_ptr<Ad>* heldAd_;
  const int* mainThreadId_;
};

}  // namespace Sys
