/*
 * Plays out a configured video outcome in a window, in loop time, and reports each stage through
 * the step callbacks. Request opens the window and starts Load, which ends as loaded, failed or
 * endless; Show then starts Count, which ends in Complete or FailPlaying. The phase is the shared
 * state: the window's close button and Dispose set it to Closed, and the waiting routines check it
 * when they wake. Routines and window callbacks hold weak pointers, so they do not keep the
 * playback alive.
 */
#include "engine/platform/RewardVideoPlayback.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Loop.h"
#include "engine/log/Log.h"
#include "engine/tasks/Wait.h"

namespace engine::platform {
namespace {

// Allowance for rounding in the time sums, so a wake a hair before its moment still counts as on
// time.
constexpr double kEpsilonMs = 1e-6;

double NowMs() { return Loop::Current()->Time() * 1000; }

}  // namespace

RewardVideoPlayback::RewardVideoPlayback(std::string name, VideoOutcome outcome,
                                         std::shared_ptr<RewardVideoWindow> window, Steps steps,
                                         std::weak_ptr<const void> alive)
    : name_(std::move(name)), outcome_(std::move(outcome)), window_(std::move(window)), steps_(std::move(steps)),
      alive_(std::move(alive)) {}

void RewardVideoPlayback::Log(const std::string& step) const { engine::Log::Info("[Platform] {}: {}", name_, step); }

template <class F, class... A>
bool RewardVideoPlayback::Tell(const F& step, A&&... args) {
  // A step may dispose this playback from inside its call, so the phase is read afterwards; false
  // tells the caller to stop.
  if (step) step(std::forward<A>(args)...);
  return phase_ != Phase::Closed;
}

std::shared_ptr<RewardVideoPlayback> RewardVideoPlayback::Live(const std::weak_ptr<RewardVideoPlayback>& self) {
  std::shared_ptr<RewardVideoPlayback> p = self.lock();
  // Routines call this after each wait, since the playback, its owner or the loop may be gone by
  // then.
  if (!p || p->alive_.expired() || p->phase_ == Phase::Closed || !Loop::Current()) return nullptr;
  return p;
}

void RewardVideoPlayback::Request() {
  if (!Loop::Current()) throw std::logic_error("a reward video was requested with no loop running");
  std::weak_ptr<RewardVideoPlayback> self = weak_from_this();
  window_->Open(Owner(), "加载中", [self] {
    if (auto p = self.lock()) p->ClosePressed();
  });
  Log("requested");
  Load(self);
}

// Takes a weak pointer rather than using this, because the playback may be destroyed while the
// routine waits.
Routine RewardVideoPlayback::Load(std::weak_ptr<RewardVideoPlayback> self) {
  int loadMs = 0;
  if (auto p = Live(self)) loadMs = p->outcome_.loadMs;
  // Never from inside the request itself: a load due at once comes with the next frame.
  if (loadMs <= 0)
    co_await NextFrame{};
  else
    co_await Delay(loadMs);
  auto p = Live(self);
  // A close or dispose during the wait has already dealt with the window, so nothing is reported
  // here.
  if (!p || p->phase_ != Phase::Loading) co_return;
  const VideoOutcome& o = p->outcome_;
  if (o.load == VideoOutcome::Load::Never) {
    p->Log("the load goes on without end");
  } else if (o.load == VideoOutcome::Load::Error) {
    // The phase is set before the callback, so a show or close press made from inside it finds the
    // playback closed.
    p->phase_ = Phase::Closed;
    p->window_->Close(p->Owner());
    p->Log(fmt::format("load failed with code {}", o.errorCode));
    p->Tell(p->steps_.loadFailed, o.errorCode, o.errorMessage);
  } else {
    p->phase_ = Phase::Loaded;
    p->Log("loaded");
    p->Tell(p->steps_.loaded);
  }
}

void RewardVideoPlayback::Show() {
  if (phase_ != Phase::Loaded || alive_.expired()) {
    Log("show ignored: the video is not loaded, or already shown or closed");
    return;
  }
  // Leaving Loaded before any callback makes a second show, even one made from inside the shown
  // step, an ignored call.
  phase_ = Phase::Playing;
  std::weak_ptr<RewardVideoPlayback> self = weak_from_this();
  window_->Open(Owner(), fmt::format("剩余 {} 秒", outcome_.seconds), [self] {
    if (auto p = self.lock()) p->ClosePressed();
  });
  Log("shown");
  // The countdown begins after the shown step returns, and not at all if that step closed the
  // video.
  if (!Tell(steps_.shown)) return;
  Count(self);
}

Routine RewardVideoPlayback::Count(std::weak_ptr<RewardVideoPlayback> self) {
  double endMs = 0;
  double errorMs = std::numeric_limits<double>::infinity();
  if (auto p = Live(self)) {
    double startMs = NowMs();
    endMs = startMs + p->outcome_.seconds * 1000.0;
    // A play error comes halfway through: 500 ms for each second, so a 3 second video fails at
    // 1500 ms.
    if (p->outcome_.end == VideoOutcome::End::PlayError) errorMs = startMs + p->outcome_.seconds * 500.0;
  }
  for (;;) {
    double wakeMs = 0;
    {
      auto p = Live(self);
      if (!p || p->phase_ != Phase::Playing) co_return;
      double now = NowMs();
      // The error is tested before the end, so a late wake that has passed both still counts as a
      // play error.
      if (now + kEpsilonMs >= errorMs) {
        p->FailPlaying();
        co_return;
      }
      if (now + kEpsilonMs >= endMs) {
        p->Complete();
        co_return;
      }
      // Part seconds round up, and the small allowance keeps 2.0000001 from showing as 3.
      int left = static_cast<int>(std::ceil((endMs - now) / 1000 - kEpsilonMs));
      p->window_->SetCountdown(p->Owner(), fmt::format("剩余 {} 秒", left));
      // Wakes when the shown number is due to change, or at the error if sooner. For 3 seconds
      // failing at 1500 ms, the waits are 1000 ms and then 500 ms. Each wait is worked out from
      // the fixed end time, so late wakes do not add up.
      wakeMs = std::min(endMs - (left - 1) * 1000.0, errorMs) - now;
    }
    co_await Delay(wakeMs);
  }
}

void RewardVideoPlayback::Complete() {
  phase_ = Phase::Over;
  window_->SetCountdown(Owner(), "播放完毕");
  Log("completed");
  // The completed step may dispose the video, and then no verification follows.
  if (!Tell(steps_.completed)) return;
  switch (outcome_.end) {
    case VideoOutcome::End::Verified:
      Log("reward verified");
      Tell(steps_.verified, true);
      break;
    case VideoOutcome::End::Unverified:
      Log("reward not verified");
      Tell(steps_.verified, false);
      break;
    default:
      Log("no verify call");
      break;
  }
}

void RewardVideoPlayback::FailPlaying() {
  // The window stays open with the error text until it is closed, and that close reports closed
  // without skipped.
  phase_ = Phase::Over;
  window_->SetCountdown(Owner(), "播放出错");
  Log("play error");
  Tell(steps_.playError);
}

void RewardVideoPlayback::ClosePressed() {
  if (phase_ == Phase::Closed) return;
  Phase was = phase_;
  // Closed is set before the steps run, so a waiting routine or a repeated press does nothing
  // more; the earlier phase decides what is reported.
  phase_ = Phase::Closed;
  window_->Close(Owner());
  // With the owner gone the window still closes, but no step is called.
  if (alive_.expired()) return;
  if (was == Phase::Loading) {
    Log("closed while loading");
    if (steps_.loadFailed) steps_.loadFailed(kClosedWhileLoading, kClosedWhileLoadingMessage);
    return;
  }
  // Closing before the end, even when loaded but not yet shown, reports skipped and then closed.
  if (was != Phase::Over) {
    Log("skipped");
    if (steps_.skipped) steps_.skipped();
  }
  Log("closed");
  if (steps_.closed) steps_.closed();
}

void RewardVideoPlayback::Dispose() {
  Log("disposed");
  // No step is called here; a routine still waiting sees the closed phase when it wakes and ends.
  phase_ = Phase::Closed;
  window_->Close(Owner());
}

}  // namespace engine::platform
