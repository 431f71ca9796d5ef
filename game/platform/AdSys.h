#pragma once
#include <memory>
#include <string>

#include "engine/tasks/Task.h"
#include "game/platform/PlatformAdPlayer.h"

namespace Sys {

// The second way to reward videos, through the platform's own ad SDK with the platform's test
// account: start, permissions, one video at a time, each step logged. The outcome of a video goes
// out as the ad-end payload, so it fits the reward buttons' contract, though no button uses it.
// Static; it runs PlatformAdPlayer, which UI::AdScript runs with the release account.
class AdSys {
 public:
  AdSys() = delete;

  using FormalCustomControllerWrapper = PlatformAdPlayer::FormalCustomControllerWrapper;
  using RewardVideoAdLoadListener = PlatformAdPlayer::RewardVideoAdLoadListener;
  using RewardVideoInteractionListener = PlatformAdPlayer::RewardVideoInteractionListener;

  static inline std::shared_ptr<engine::platform::PlatformRewardVideoAd> _platformRewardAd;
  static inline int _mainThreadId = 0;

  // Stores the main thread's number, then starts the SDK with the test account.
  static void Init(int mainThreadId);
  static void ShowText(const std::string& content);
  static void RequestPermission();
  // Starts the SDK first when nobody has (on the calling thread's number), then loads a video in
  // place of the held one and plays it once loaded.
  static engine::Task<> LoadRewardVideoAd();
  static void PlayRewardVideoAd();

  // The held ad and the thread number back to their start.
  static void ResetForTests();

 private:
  static const PlatformAdPlayer::Account kAccount;
  static std::shared_ptr<PlatformAdPlayer> Player();
};

}  // namespace Sys
