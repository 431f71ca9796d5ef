#pragma once
#include <coroutine>
#include <exception>

#include "engine/tasks/PromiseBase.h"
#include "engine/tasks/Task.h"

namespace engine {

// A fire-and-forget sequence: it starts at once and nobody awaits it. An error that ends it is
// written to the error log. Like a task, a member function's routine stops when its object dies.
class Routine {
 public:
  struct promise_type : detail::PromiseBase {
    using detail::PromiseBase::PromiseBase;
    Routine get_return_object() {
      handle = std::coroutine_handle<promise_type>::from_promise(*this);
      detached = true;
      return {};
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    detail::FinalAwaiter<promise_type> final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
};

}  // namespace engine
