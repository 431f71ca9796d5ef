#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/tasks/Task.h"
#include "game/platform/PlatformAdPlayer.h"

namespace UI {

// The platform ad SDK's reward videos with the game's release account, as a scene component whose
// operations a scene may bind to buttons (the game's scene binds none): start, permissions, one
// video at a time. It only logs: no payload, no reward. It runs Sys::PlatformAdPlayer, as
// Sys::AdSys does with the test account; the thread it is made on counts as the main one.
class AdScript : public engine::Behaviour {
 public:
  using FormalCustomControllerWrapper = Sys::PlatformAdPlayer::FormalCustomControllerWrapper;
  using RewardVideoAdLoadListener = Sys::PlatformAdPlayer::RewardVideoAdLoadListener;
  using RewardVideoInteractionListener = Sys::PlatformAdPlayer::RewardVideoInteractionListener;

  AdScript();

  std::shared_ptr<engine::platform::PlatformRewardVideoAd> _platformRewardAd;
  static inline int _mainThreadId = 0;

  // Starts the SDK with the release account.
  void Init();
  void ShowText(const std::string& content);
  void RequestPermission();
  // Starts the SDK first when nobody has, then loads a video in place of the held one and plays it
  // once loaded. Ends quietly when the component goes away.
  engine::Task<> LoadRewardVideoAd();
  void PlayRewardVideoAd();

 private:
  static const Sys::PlatformAdPlayer::Account kAccount;
  std::shared_ptr<Sys::PlatformAdPlayer> _player;
};

}  // namespace UI
