#pragma once
#include <coroutine>

#include "engine/tasks/PromiseBase.h"

namespace engine {

// Awaitables for the pauses of a sequence. Every resumption happens on the main thread, from the
// loop's scheduler.

// Resumes in the first frame at or after `ms` milliseconds of game time from now. No wait at all
// for zero or less.
struct Delay {
  explicit Delay(double ms) : ms_(ms) {}
  bool await_ready() const noexcept { return ms_ <= 0; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    Suspend(&h.promise());
  }
  void await_resume() const noexcept {}

 private:
  void Suspend(detail::PromiseBase* p);
  double ms_;
};

namespace detail {

enum class FrameMoment { NextFrame, EndOfFrame };
void SuspendUntil(FrameMoment moment, PromiseBase* p);

template <FrameMoment M>
struct FrameWait {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    SuspendUntil(M, &h.promise());
  }
  void await_resume() const noexcept {}
};

}  // namespace detail

// Resumes at the start of the next frame.
using NextFrame = detail::FrameWait<detail::FrameMoment::NextFrame>;
// Resumes at the end of the current frame, after every frame hook and the interface pass.
using EndOfFrame = detail::FrameWait<detail::FrameMoment::EndOfFrame>;

}  // namespace engine
