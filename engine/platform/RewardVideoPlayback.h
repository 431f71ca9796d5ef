#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/RewardVideoWindow.h"
#include "engine/platform/VideoOutcome.h"
#include "engine/tasks/Routine.h"

namespace engine::platform {

// One reward video of an ad stand-in, from its request to its close, on the loop's game clock. From
// the request on it owns the reward-video window ("加载中"); it loads, fails or never loads after
// its outcome's time; once shown it counts "剩余 {0} 秒" down in whole seconds of game time and ends
// in "播放完毕" (or "播放出错" at half time). The close button ends it at any moment. Each step is
// logged "[Platform] NAME: step" and told to its SDK through Steps, which makes the listener calls.
// Once closed or disposed it tells nothing more.
class RewardVideoPlayback : public std::enable_shared_from_this<RewardVideoPlayback> {
 public:
  // The code and message a load closed by the player fails with.
  static constexpr int kClosedWhileLoading = 80005;
  static constexpr const char* kClosedWhileLoadingMessage = "广告加载中被关闭";

  // What the playback tells its SDK; an empty one is skipped.
  struct Steps {
    std::function<void()> loaded;
    std::function<void(int code, const std::string& message)> loadFailed;  // also: closed while loading
    std::function<void()> shown;
    std::function<void()> completed;
    std::function<void(bool verified)> verified;
    std::function<void()> playError;
    std::function<void()> skipped;  // closed before the countdown's end
    std::function<void()> closed;
  };

  // `alive` tells whether its SDK still exists: once it is gone nothing more happens.
  RewardVideoPlayback(std::string name, VideoOutcome outcome, std::shared_ptr<RewardVideoWindow> window, Steps steps,
                      std::weak_ptr<const void> alive);

  // Opens the window and starts the load (its result comes with a later frame, never from inside).
  void Request();
  // Plays a loaded video; anything else is logged and ignored.
  void Show();
  // Ends it without a call to its SDK, closing the window it holds.
  void Dispose();

  bool Ended() const { return phase_ == Phase::Closed; }

 private:
  enum class Phase { Loading, Loaded, Playing, Over, Closed };
  static Routine Load(std::weak_ptr<RewardVideoPlayback> self);
  static Routine Count(std::weak_ptr<RewardVideoPlayback> self);
  // The playback, while it and its SDK exist and it has not been closed.
  static std::shared_ptr<RewardVideoPlayback> Live(const std::weak_ptr<RewardVideoPlayback>& self);
  void ClosePressed();
  void Complete();
  void FailPlaying();
  // Calls a step unless it is empty; false once the call closed or disposed the playback.
  template <class F, class... A>
  bool Tell(const F& step, A&&... args);
  void Log(const std::string& step) const;
  RewardVideoWindow::Owner Owner() const { return this; }

  std::string name_;
  VideoOutcome outcome_;
  std::shared_ptr<RewardVideoWindow> window_;
  Steps steps_;
  std::weak_ptr<const void> alive_;
  Phase phase_ = Phase::Loading;
};

}  // namespace engine::platform
