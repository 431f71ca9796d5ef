/*
 * Runs a callback inline or on a new thread that is joined at once; the exception is carried back
 * because one escaping a thread's function ends the program.
 */
#include "engine/platform/ListenerThread.h"

#include <exception>
#include <thread>

namespace engine::platform {

void ListenerThread::Call(bool onMainThread, const std::function<void()>& call) {
  if (onMainThread) {
    call();
    return;
  }
  std::exception_ptr error;
  std::thread own([&] {
    try {
      call();
    } catch (...) {
      error = std::current_exception();
    }
  });
  own.join();
  if (error) std::rethrow_exception(error);
}

}  // namespace engine::platform
