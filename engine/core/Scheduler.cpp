/*
 * Keeps waiting promises in a sorted timer list and two frame queues, and resumes them from
 * RunFrameStart and RunEndOfFrame. The Add methods point a promise's waitingOn at this scheduler,
 * and it is cleared again before the resume, so a resumed sequence can queue itself anew. Each
 * queue is swapped into a running list before it is walked, so what its items add to the same
 * queue waits for the next pass.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/tasks/PromiseBase.h"
#include "engine/tasks/SequenceCancelled.h"

namespace engine {
namespace {
constexpr double kTimeEpsilon = 1e-9;
}

void Scheduler::AddTimer(double dueSeconds, detail::PromiseBase* p) {
  Timer t{dueSeconds, order_++, p};
  // upper_bound keeps ties in the order they were set: with timers due at 1, 2 and 2, a new one
  // due at 2 goes last, because its order number is the highest.
  auto at = std::upper_bound(timers_.begin(), timers_.end(), t, [](const Timer& a, const Timer& b) {
    return a.due < b.due || (a.due == b.due && a.order < b.order);
  });
  timers_.insert(at, t);
  p->waitingOn = this;
}

void Scheduler::AddNextFrame(detail::PromiseBase* p) {
  nextFrame_.push_back(p);
  p->waitingOn = this;
}

void Scheduler::AddEndOfFrame(detail::PromiseBase* p) {
  endOfFrame_.push_back({p, {}});
  p->waitingOn = this;
}

void Scheduler::AtEndOfFrame(std::function<void()> callback) { endOfFrame_.push_back({nullptr, std::move(callback)}); }

void Scheduler::Remove(detail::PromiseBase* p) {
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [p](const Timer& t) { return t.promise == p; }),
                timers_.end());
  // Entries are nulled rather than erased, because a pass may be walking the running lists by
  // index and an erase would make it skip one.
  for (auto* list : {&nextFrame_, &runningNextFrame_})
    for (auto& q : *list)
      if (q == p) q = nullptr;
  for (auto* list : {&endOfFrame_, &runningEndOfFrame_})
    for (auto& e : *list)
      if (e.promise == p) e.promise = nullptr, e.callback = nullptr;
  p->waitingOn = nullptr;
}

void Scheduler::RunFrameStart(double now) {
  // The front is read afresh each round, since a resumed sequence may add or remove timers; one it
  // adds that is already due runs in this same loop.
  while (!timers_.empty() && timers_.front().due <= now + kTimeEpsilon) {
    detail::PromiseBase* p = timers_.front().promise;
    timers_.erase(timers_.begin());
    p->waitingOn = nullptr;
    detail::ResumeOrCancel(p);
  }
  runningNextFrame_.swap(nextFrame_);
  for (std::size_t i = 0; i < runningNextFrame_.size(); ++i) {
    detail::PromiseBase* p = runningNextFrame_[i];
    if (!p) continue;
    runningNextFrame_[i] = nullptr;
    p->waitingOn = nullptr;
    detail::ResumeOrCancel(p);
  }
  runningNextFrame_.clear();
}

void Scheduler::RunEndOfFrame() {
  runningEndOfFrame_.swap(endOfFrame_);
  for (std::size_t i = 0; i < runningEndOfFrame_.size(); ++i) {
    // The slot is emptied before the item runs, so a Remove during the resume finds nothing stale
    // in it.
    EndItem item = std::move(runningEndOfFrame_[i]);
    runningEndOfFrame_[i] = {nullptr, {}};
    if (item.promise) {
      item.promise->waitingOn = nullptr;
      detail::ResumeOrCancel(item.promise);
    } else if (item.callback) {
      try {
        item.callback();
      } catch (...) {
        // A callback that throws is logged here, so the items after it still run.
        Log::Exception(std::current_exception());
      }
    }
  }
  runningEndOfFrame_.clear();
}

std::size_t Scheduler::PendingCount() const {
  std::size_t n = timers_.size();
  // Remove leaves nulls behind, so the queue's size alone would count too many.
  for (auto* p : nextFrame_) n += p != nullptr;
  for (const auto& e : endOfFrame_) n += (e.promise != nullptr || e.callback != nullptr);
  return n;
}

void Scheduler::DestroyAll() {
  // Searches from the start each round, because destroying a chain can take other entries out of
  // the lists.
  for (;;) {
    detail::PromiseBase* p = nullptr;
    if (!timers_.empty()) p = timers_.front().promise;
    for (auto* q : nextFrame_)
      if (!p && q) p = q;
    for (const auto& e : endOfFrame_)
      if (!p && e.promise) p = e.promise;
    if (!p) break;
    // Follows the awaiting sequences up to the outermost: if A awaits B and B waits here, root is
    // A.
    detail::PromiseBase* root = p;
    while (root->continuation) root = root->continuation;
    Remove(p);
    // A chain nobody holds is freed from its top; each frame forgets itself on the way out. A
    // chain whose top is held by a task object ends cancelled, and that object frees it.
    if (root->detached) {
      root->handle.destroy();
    } else {
      root->done = true;
      root->error = std::make_exception_ptr(SequenceCancelled{});
    }
  }
  // What is left here are callbacks and nulled entries; the callbacks are dropped without being
  // called.
  endOfFrame_.clear();
}

double Scheduler::NextDue() const { return timers_.empty() ? -1 : timers_.front().due; }

}  // namespace engine
