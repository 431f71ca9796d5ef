#pragma once
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Loop.h"
#include "engine/tasks/Task.h"

// Runs a task to its end on the loop, a millisecond at a time for at most `maxMs` of game time, and
// gives its result; its error is rethrown, and a task that does not end is an error too.
template <class T>
T AwaitTask(engine::Loop& loop, engine::Task<T> task, double maxMs = 10'000) {
  std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
  std::exception_ptr error;
  auto run = [&](engine::Task<T> t) -> engine::Task<bool> {
    try {
      if constexpr (std::is_void_v<T>) {
        co_await std::move(t);
        value = true;
      } else {
        value = co_await std::move(t);
      }
    } catch (...) {
      error = std::current_exception();
    }
    co_return true;
  };
  engine::Task<bool> outer = run(std::move(task));
  for (double ms = 0; !outer.Done() && ms <= maxMs; ms += 1) loop.RunFor(1);
  if (error) std::rethrow_exception(error);
  if (!value) throw std::logic_error("the task did not end");
  if constexpr (!std::is_void_v<T>) return *value;
}
