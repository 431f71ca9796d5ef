/*
 * Registers a suspending sequence with the running loop's scheduler, as a timer or for a point in
 * the frame.
 */
#include "engine/tasks/Wait.h"

#include <stdexcept>

#include "engine/core/Loop.h"

namespace engine {
namespace {

Loop& RunningLoop() {
  Loop* loop = Loop::Current();
  if (!loop) throw std::logic_error("a sequence waited with no loop running");
  return *loop;
}

}  // namespace

void Delay::Suspend(detail::PromiseBase* p) {
  Loop& loop = RunningLoop();
  // The timer takes an absolute time in seconds: at loop time 2.0, a 500 ms delay is due at 2.5.
  loop.GetScheduler().AddTimer(loop.Time() + ms_ / 1000.0, p);
}

void detail::SuspendUntil(FrameMoment moment, PromiseBase* p) {
  auto& scheduler = RunningLoop().GetScheduler();
  if (moment == FrameMoment::NextFrame)
    scheduler.AddNextFrame(p);
  else
    scheduler.AddEndOfFrame(p);
}

}  // namespace engine
