#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

namespace detail {
struct PromiseBase;
}

// Holds the sequences that wait (for a time, the next frame or the end of the frame) and the
// one-shot end-of-frame callbacks, and resumes them when the loop reaches their moment.
class Scheduler {
 public:
  void AddTimer(double dueSeconds, detail::PromiseBase* p);
  void AddNextFrame(detail::PromiseBase* p);
  void AddEndOfFrame(detail::PromiseBase* p);
  void AtEndOfFrame(std::function<void()> callback);
  // Forgets a waiting sequence whose frame is being freed.
  void Remove(detail::PromiseBase* p);

  // Timers due by `now` (in due order, ties in the order they were set), then the sequences that
  // asked for this frame.
  void RunFrameStart(double now);
  void RunEndOfFrame();

  std::size_t PendingCount() const;
  // Frees every waiting sequence (with the sequences that await it), for when the loop goes away.
  void DestroyAll();
  // The earliest timer, or a negative number when none waits.
  double NextDue() const;

 private:
  struct Timer {
    double due;
    std::uint64_t order;
    detail::PromiseBase* promise;
  };
  struct EndItem {
    detail::PromiseBase* promise;  // or null for a callback
    std::function<void()> callback;
  };
  std::vector<Timer> timers_;  // kept sorted by (due, order)
  std::vector<detail::PromiseBase*> nextFrame_;
  std::vector<detail::PromiseBase*> runningNextFrame_;
  std::vector<EndItem> endOfFrame_;
  std::vector<EndItem> runningEndOfFrame_;
  std::uint64_t order_ = 0;
};

}  // namespace engine
