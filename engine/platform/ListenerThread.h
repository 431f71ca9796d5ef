#pragma once
#include <functional>

namespace engine::platform {

// Where a stand-in makes a call into the game: on the main thread, or on a thread of its own that
// the main thread waits for, so that the call still comes at its frame and a run repeats exactly.
class ListenerThread {
 public:
  // Runs `call` here (onMainThread) or on a new thread, returning once it is done; an error it
  // throws is rethrown here.
  static void Call(bool onMainThread, const std::function<void()>& call);
};

}  // namespace engine::platform
