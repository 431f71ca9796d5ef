/*
 * Moves control along the chain of continuation pointers when a sequence resumes, ends or loses
 * its owner. The owner is checked before a sequence runs on, and a dead one turns the resumption
 * into a cancellation that climbs to the awaiter the same way. A detached frame is destroyed here
 * when it ends.
 */
#include "engine/tasks/PromiseBase.h"

#include "engine/core/Scheduler.h"
#include "engine/log/Log.h"
#include "engine/tasks/SequenceCancelled.h"

namespace engine::detail {

PromiseBase::~PromiseBase() {
  // A frame destroyed while it still waits would otherwise leave the scheduler a dangling pointer.
  if (waitingOn) waitingOn->Remove(this);
}

void ReportUnobserved(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const SequenceCancelled& e) {
    Log::Info("sequence ended: {}", e.what());
  } catch (...) {
    Log::Exception(error);
  }
}

void ResumeOrCancel(PromiseBase* promise) {
  if (promise->OwnerAlive())
    promise->handle.resume();
  else
    Cancel(promise);
}

void Cancel(PromiseBase* promise) {
  promise->done = true;
  promise->error = std::make_exception_ptr(SequenceCancelled{});
  if (PromiseBase* awaiter = promise->continuation) {
    promise->continuation = nullptr;
    // The awaiter sees the cancellation as an error of its co_await, and frees this frame
    // when it lets go of the task.
    ResumeOrCancel(awaiter);
  } else if (promise->detached) {
    promise->observed = true;
    promise->handle.destroy();
  }
}

std::coroutine_handle<> Finish(PromiseBase* promise) {
  promise->done = true;
  if (PromiseBase* awaiter = promise->continuation) {
    promise->continuation = nullptr;
    // Returning the handle lets the awaiter resume by symmetric transfer, without nesting another
    // resume call on the stack.
    if (awaiter->OwnerAlive()) return awaiter->handle;
    Cancel(awaiter);
    return std::noop_coroutine();
  }
  if (promise->detached) {
    if (promise->error && !promise->observed) ReportUnobserved(promise->error);
    promise->handle.destroy();
  }
  return std::noop_coroutine();
}

}  // namespace engine::detail
