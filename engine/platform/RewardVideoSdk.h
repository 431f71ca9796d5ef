#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AdPrivacy.h"
#include "engine/platform/RewardAdNative.h"
#include "engine/platform/RewardVideoAd.h"
#include "engine/platform/RewardVideoOutcomes.h"
#include "engine/platform/RewardVideoWindow.h"
#include "engine/tasks/Routine.h"

namespace engine::platform {

// The local stand-in of the reward-video advertising SDK. Started with the privacy answers and a
// completion, it calls the completion kStartMs of game time later from a thread of its own (the
// loop waits for it in that frame), successful or failing as its outcome says; a failed start stops
// no later load. It makes ad-loading handles, asks for missing permissions (there are none), and
// plays each loaded video in the reward-video window as its outcome in RewardVideoOutcomes says,
// making the listener calls on the main thread or, when a listener asks so, on a thread of its own.
// Each step is logged "[Platform] reward video: …"; nothing is collected. Calls of an SDK that is
// gone are not made.
class RewardVideoSdk {
 public:
  static constexpr int kStartMs = 200;
  using StartCallback = std::function<void(bool success, const std::string& message)>;

  explicit RewardVideoSdk(std::shared_ptr<RewardVideoWindow> window);
  ~RewardVideoSdk();
  RewardVideoSdk(const RewardVideoSdk&) = delete;
  RewardVideoSdk& operator=(const RewardVideoSdk&) = delete;

  // A std::logic_error when no loop runs.
  void Start(const AdPrivacy& privacy, StartCallback done);
  // Whether the latest start has succeeded.
  bool Started() const;
  std::shared_ptr<RewardAdNative> CreateAdNative();
  void RequestPermissionIfNecessary();

  RewardVideoOutcomes& Outcomes();

  // What the game asked for, for tests: the privacy answers of the latest start, the slot of the
  // latest load, the loads, the permission requests, and the loaded ads not yet disposed.
  const AdPrivacy& Privacy() const;
  const std::optional<RewardAdSlot>& LastSlot() const;
  int LoadCount() const;
  int PermissionRequestCount() const;
  int UndisposedAdCount() const;

 private:
  struct State;
  static Routine Complete(std::weak_ptr<State> state, std::optional<std::string> failure, StartCallback done);
  static void Load(const std::shared_ptr<State>& state, const RewardAdSlot& slot,
                   std::shared_ptr<RewardVideoAdListener> listener, bool onMainThread);
  static RewardVideoPlayback::Steps StepsOf(std::weak_ptr<RewardVideoAd> weakAd,
                                            std::shared_ptr<RewardVideoAdListener> listener, bool onMainThread);
  std::shared_ptr<State> state_;
};

}  // namespace engine::platform
