/*
 * Drives the engine one frame at a time over a cached, flat list of the scene's active behaviours.
 * RunFrame sets the order: clocks, posted work, creation, start, fixed steps, resumed sequences,
 * frame hooks, interface pass, end-of-frame work. Hooks may alter the scene, so Collect runs again
 * before later passes, and each entry is checked against its slot generation before its pointer is
 * used. An exception from a hook is logged and the pass goes on.
 */
#include "engine/core/Loop.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace engine {
namespace {


// Rounding slack for sums of frame times. At 60 frames a second, six frames make 0.1 s and should
// give five 0.02 s steps, even if the sum lands a hair below.
constexpr double kTimeEpsilon = 1e-9;

}  // namespace

Loop::Loop(Scene& scene) : scene_(scene) {}

Loop::~Loop() {
  scheduler_.DestroyAll();
}

void Loop::SetTargetFrameRate(int framesPerSecond) {
  if (framesPerSecond <= 0) throw std::invalid_argument("frame rate must be positive");
  targetFrameRate_ = framesPerSecond;
}

void Loop::SetFixedStep(double seconds) {
  // Written as a negation so that NaN is refused too; a step of zero would keep the loop in
  // RunFrame from ending.
  if (!(seconds > 0)) throw std::invalid_argument("the fixed step must be a positive time");
  fixedStep_ = seconds;
}

void Loop::Collect() {
  if (entriesVersion_ == scene_.Version()) return;
  entriesVersion_ = scene_.Version();
  entries_.clear();
  // Depth first over the active part of the tree, components in order.
  struct Walker {
    std::vector<Entry>& out;
    void Walk(const GameObject& o) {
      if (!o.ActiveSelf()) return;
      for (const auto& c : o.Components()) {
        if (!c->IsBehaviour()) continue;
        auto* b = static_cast<Behaviour*>(c.get());
        out.push_back({b, b->SlotIndex(), b->SlotGeneration()});
      }
      for (std::size_t i = 0; i < o.ChildCount(); ++i) Walk(*o.Child(i));
    }
  } walker{entries_};
  walker.Walk(scene_.Root());
  awaitingCreate_ = AnyLacks(&Behaviour::created_);
  awaitingStart_ = AnyLacks(&Behaviour::started_);
}

bool Loop::AnyLacks(bool Behaviour::*flag) const {
  for (const Entry& e : entries_)
    if (Object::IsAlive(e.index, e.generation) && !(e.behaviour->*flag)) return true;
  return false;
}

bool Loop::Runnable(const Entry& e) const {
  // IsAlive must come first: the behaviour pointer may dangle if an earlier hook destroyed its
  // object.
  return Object::IsAlive(e.index, e.generation) && e.behaviour->enabled && e.behaviour->Owner().ActiveInHierarchy();
}

template <class F>
void Loop::Each(F&& call) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry e = entries_[i];
    if (!Runnable(e)) continue;
    try {
      call(*e.behaviour);
    } catch (...) {
      Log::Exception(std::current_exception());
    }
  }
}

void Loop::RunOnce(bool Behaviour::*done, void (Behaviour::*hook)(), bool& awaiting) {
  if (!awaiting) return;
  Each([done, hook](Behaviour& b) {
    if (!(b.*done)) {
      // Set before the call, so a hook that throws is logged once and not run again next frame.
      b.*done = true;
      (b.*hook)();
    }
  });
  // A disabled behaviour still counts as lacking the flag, so the pass keeps running until it is
  // enabled and called.
  awaiting = AnyLacks(done);
}

void Loop::RunFrame(double dt) {
  ++frameCount_;
  time_ += dt;
  deltaTime_ = static_cast<float>(dt);

  mainThread_.RunPosted();
  Collect();
  RunOnce(&Behaviour::created_, &Behaviour::OnCreate, awaitingCreate_);
  RunOnce(&Behaviour::started_, &Behaviour::OnFirstFrame, awaitingStart_);

  // Time above the cap is dropped for fixed steps, though time_ gets all of it. From an empty
  // accumulator, a 1 s frame adds 0.25 s: twelve steps of 0.02 s, with 0.01 s carried over.
  accumulator_ += std::min(dt, maxFixedPerFrame_);
  while (accumulator_ + kTimeEpsilon >= fixedStep_) {
    accumulator_ -= fixedStep_;
    fixedTime_ += fixedStep_;
    Collect();
    Each([](Behaviour& b) {
      // Behaviours added since the start pass are in the list by now, but wait for the next
      // frame's start.
      if (b.started_) b.OnFixedStep();
    });
  }

  scheduler_.RunFrameStart(time_);

  Collect();
  const float frameDt = deltaTime_;
  Each([frameDt](Behaviour& b) {
    if (b.started_) b.OnFrame(frameDt);
  });
  Each([](Behaviour& b) {
    if (b.started_) b.OnInterfacePass();
  });

  scheduler_.RunEndOfFrame();
}

void Loop::RunFrames(int count, const std::function<bool()>& stop) {
  for (int i = 0; i < count; ++i) {
    RunFrame(FrameInterval());
    if (stop && stop()) break;
  }
}

void Loop::RunFor(double ms, const std::function<bool()>& stop) {
  const double until = time_ + ms / 1000.0;
  // Whole frames only: at 60 a second, 40 ms takes three frames and so lasts 50 ms.
  while (time_ + kTimeEpsilon < until) {
    RunFrame(FrameInterval());
    if (stop && stop()) break;
  }
}

}  // namespace engine
