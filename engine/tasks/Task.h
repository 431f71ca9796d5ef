#pragma once
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/tasks/PromiseBase.h"

namespace engine {

// An awaited sequence with a result. It starts at once, runs until its first wait, and goes on
// from the engine's scheduler on the main thread. Awaiting it yields its result or rethrows its
// error. A task that nobody keeps goes on by itself; its error, if nobody can see it, is logged.
// A member function's task belongs to its object: once the object is destroyed the task is not
// resumed any more (an awaiter gets engine::SequenceCancelled).
template <class T = void>
class [[nodiscard]] Task;

namespace detail {

template <class Promise>
struct FinalAwaiter {
  bool await_ready() noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> h) noexcept { return Finish(&h.promise()); }
  void await_resume() noexcept {}
};

template <class T>
struct TaskPromiseStorage : PromiseBase {
  using PromiseBase::PromiseBase;
  std::optional<T> value;
  template <class U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
  T Take() { return std::move(*value); }
};

template <>
struct TaskPromiseStorage<void> : PromiseBase {
  using PromiseBase::PromiseBase;
  void return_void() {}
  void Take() {}
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::TaskPromiseStorage<T> {
    using detail::TaskPromiseStorage<T>::TaskPromiseStorage;
    Task get_return_object() {
      auto h = std::coroutine_handle<promise_type>::from_promise(*this);
      this->handle = h;
      return Task(h);
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    detail::FinalAwaiter<promise_type> final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->error = std::current_exception(); }
  };

  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Release();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Task() { Release(); }

  bool Done() const { return !handle_ || handle_.promise().done; }

  // Awaiting hands the sequence over to the awaiter: a task is awaited once, and the sequence
  // lives as long as whoever awaits it, whatever becomes of the task object.
  class Awaiter {
   public:
    explicit Awaiter(std::coroutine_handle<promise_type> h) : h_(h) {}
    Awaiter(Awaiter&& other) noexcept : h_(std::exchange(other.h_, {})) {}
    Awaiter& operator=(Awaiter&&) = delete;
    ~Awaiter() { Release(h_); }

    bool await_ready() const noexcept { return h_.promise().done; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> awaiting) noexcept {
      h_.promise().continuation = &awaiting.promise();
    }
    T await_resume() {
      auto& p = h_.promise();
      p.observed = true;
      if (p.error) std::rethrow_exception(p.error);
      return p.Take();
    }

   private:
    std::coroutine_handle<promise_type> h_;
  };
  Awaiter operator co_await() && { return Awaiter(Take()); }
  Awaiter operator co_await() & { return Awaiter(Take()); }

 private:
  explicit Task(std::coroutine_handle<promise_type> h) : handle_(h) {}
  std::coroutine_handle<promise_type> Take() {
    if (!handle_) throw std::logic_error("a task with no sequence was awaited (awaited already, or moved from)");
    return std::exchange(handle_, {});
  }
  void Release() { Release(std::exchange(handle_, {})); }
  static void Release(std::coroutine_handle<promise_type> h) {
    if (!h) return;
    auto& p = h.promise();
    if (p.done) {
      if (p.error && !p.observed) detail::ReportUnobserved(p.error);
      h.destroy();
    } else if (p.continuation) {
      // The sequence awaiting this one is itself being freed: nobody can take the result.
      h.destroy();
    } else {
      p.detached = true;  // it goes on and frees itself when it ends
    }
  }
  std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
