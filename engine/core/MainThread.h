#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// The hand-over of work to the main thread. Any thread may Post a piece of work; the loop that owns
// this object runs everything posted at the start of its next frame, in the order it was posted,
// on the main thread. Post reaches the most recently made loop that still exists.
class MainThread {
 public:
  MainThread();
  ~MainThread();
  MainThread(const MainThread&) = delete;
  MainThread& operator=(const MainThread&) = delete;

  // Hands `work` to the current loop's main thread; a std::logic_error when no loop exists.
  static void Post(std::function<void()> work);

  // Runs the work posted before this call (work posted meanwhile waits for the next call). An
  // error of one piece is logged and the rest still run.
  void RunPosted();
  std::size_t PendingCount() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace engine
