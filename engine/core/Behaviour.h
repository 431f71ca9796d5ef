#pragma once
#include "engine/core/Component.h"

namespace engine {

// A component with hooks that the loop calls. Hooks run only while the component is enabled and
// its object is active in the hierarchy, in scene order (depth first, children in order,
// components in the order they were added).
class Behaviour : public Component {
 public:
  Behaviour() { isBehaviour_ = true; }

  // Once, when the object first becomes part of a running scene while active.
  virtual void OnCreate() {}
  // Once, at the start of the first frame the component runs in.
  virtual void OnFirstFrame() {}
  // Every frame, with the frame's time in seconds.
  virtual void OnFrame(float dt) { (void)dt; }
  // Every fixed step (0.02 s of game time by default).
  virtual void OnFixedStep() {}
  // Every frame after the frame hooks, when the interface is laid out and drawn.
  virtual void OnInterfacePass() {}
  // Pointer events on this component's object (only when HandlesPointer() is true).
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerClick() {}

  bool Created() const { return created_; }
  bool Started() const { return started_; }

 private:
  friend class GameObject;
  friend class Loop;
  bool created_ = false;
  bool started_ = false;
};

}  // namespace engine
