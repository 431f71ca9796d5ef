#pragma once
#include <memory>
#include <optional>

#include "engine/platform/AdPrivacy.h"
#include "engine/platform/PlatformAdConfig.h"
#include "engine/platform/PlatformAdOutcomes.h"
#include "engine/platform/PlatformRewardVideoAd.h"
#include "engine/platform/RewardVideoWindow.h"
#include "engine/tasks/Routine.h"

namespace engine::platform {

// The local stand-in of the game platform's own ad SDK. Started with a configuration (its account
// values checked by form) and the privacy answers, it tells itself started after its outcome's
// game time, or never; it asks for missing permissions (there are none), makes reward videos from
// requests and plays each loaded one in the reward-video window as its outcome in PlatformAdOutcomes
// says. A load before the start fails with PlatformError::kNotStarted. Every listener call comes on
// the main thread. Each step is logged "[Platform] platform ad: …", never an account value.
class PlatformAdSdk {
 public:
  explicit PlatformAdSdk(std::shared_ptr<RewardVideoWindow> window);
  ~PlatformAdSdk();
  PlatformAdSdk(const PlatformAdSdk&) = delete;
  PlatformAdSdk& operator=(const PlatformAdSdk&) = delete;

  // Refuses a configuration of the wrong form with a PlatformError naming the setting; a
  // std::logic_error when the start takes time and no loop runs.
  void Start(const PlatformAdConfig& config, const AdPrivacy& privacy);
  bool IsStarted() const;
  void RequestPermissionIfNecessary();
  std::shared_ptr<PlatformRewardVideoAd> CreateRewardVideoAd(const PlatformRewardVideoRequest& request);

  PlatformAdOutcomes& Outcomes();

  // What the game asked for, for tests: the latest start's configuration and privacy answers, the
  // latest request, the loads, the permission requests and the ads made and not yet disposed.
  const PlatformAdConfig& Config() const;
  const AdPrivacy& Privacy() const;
  const std::optional<PlatformRewardVideoRequest>& LastRequest() const;
  int LoadCount() const;
  int PermissionRequestCount() const;
  int UndisposedAdCount() const;

 private:
  struct State;
  static Routine Starting(std::weak_ptr<State> state, int afterMs);
  static std::shared_ptr<RewardVideoPlayback> StartLoad(const std::shared_ptr<State>& state,
                                                        const std::shared_ptr<PlatformRewardVideoAd>& ad);
  static RewardVideoPlayback::Steps StepsOf(std::weak_ptr<PlatformRewardVideoAd> weakAd);
  std::shared_ptr<State> state_;
};

}  // namespace engine::platform
