#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Scene;
class Behaviour;

// The frame loop. One frame: game time moves on; the work posted to the main thread runs; components that have not run yet are created
// and started; as many fixed steps run as the time allows; waiting sequences whose moment has
// come resume; every frame hook runs, then the interface pass, then the end-of-frame work.
// Time is virtual: it moves only by RunFrame. Tests and the headless console step it by hand; the
// desktop front end steps it by the real clock.
class Loop : public CurrentInstance<Loop> {
 public:
  explicit Loop(Scene& scene);
  ~Loop();

  // The loop that sequences wait on: the most recently made one that still exists.
  static Loop* Current() { return CurrentOrNull(); }

  Scene& GetScene() { return scene_; }
  Scheduler& GetScheduler() { return scheduler_; }
  MainThread& GetMainThread() { return mainThread_; }

  void SetTargetFrameRate(int framesPerSecond);
  int TargetFrameRate() const { return targetFrameRate_; }
  double FrameInterval() const { return 1.0 / targetFrameRate_; }
  void SetFixedStep(double seconds);
  double FixedStep() const { return fixedStep_; }
  // A long frame runs at most this much fixed-step time, so fixed steps never spiral.
  void SetMaxFixedTimePerFrame(double seconds) { maxFixedPerFrame_ = seconds; }

  double Time() const { return time_; }
  double FixedTime() const { return fixedTime_; }
  float DeltaTime() const { return deltaTime_; }
  std::uint64_t FrameCount() const { return frameCount_; }

  void RunFrame(double dt);
  // Frames of the target frame rate's length.
  // Either stops early once `stop` (when given) answers true after a frame.
  void RunFrames(int count, const std::function<bool()>& stop = {});
  // Frames of the target frame rate's length until `ms` milliseconds of game time have passed.
  void RunFor(double ms, const std::function<bool()>& stop = {});

  void AtEndOfFrame(std::function<void()> callback) { scheduler_.AtEndOfFrame(std::move(callback)); }

 private:
  struct Entry {
    Behaviour* behaviour;
    std::uint32_t index;
    std::uint32_t generation;
  };
  // Brings the list of behaviours to call up to date with the scene's tree (rebuilt only when
  // the tree changed since the last time).
  void Collect();
  bool Runnable(const Entry& e) const;
  template <class F>
  void Each(F&& call);
  // Whether a living behaviour of the list still has its flag unset.
  bool AnyLacks(bool Behaviour::*flag) const;
  // Calls `hook` on each runnable behaviour of the list whose `done` flag is unset, setting it
  // first; skipped while `awaiting` says none is left.
  void RunOnce(bool Behaviour::*done, void (Behaviour::*hook)(), bool& awaiting);

  Scene& scene_;
  Scheduler scheduler_;
  MainThread mainThread_;
  int targetFrameRate_ = 60;
  double fixedStep_ = 0.02;
  double maxFixedPerFrame_ = 0.25;
  double time_ = 0;
  double fixedTime_ = 0;
  double accumulator_ = 0;
  float deltaTime_ = 0;
  std::uint64_t frameCount_ = 0;
  std::vector<Entry> entries_;  // the active behaviours in scene order, as of entriesVersion_
  std::uint64_t entriesVersion_ = 0;
  // False once every behaviour of the list is created (started): the pass has nothing to do
  // until the list is rebuilt.
  bool awaitingCreate_ = false;
  bool awaitingStart_ = false;
};

}  // namespace engine
