#pragma once
#include <SDL.h>

#include "app/desktop/FieldEditor.h"
#include "app/desktop/ViewFit.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerInput.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
class Scene;
}

// Turns the window's mouse and touch events into the scene's pointer input, in reference pixels:
// the left button or the first finger presses, moves and releases. A press on an input field gives
// it the focus for typing, a press anywhere else takes the focus away. The wheel scrolls the scroll
// view under the mouse; a press that drags more than a few pixels inside a scroll view scrolls it
// instead, and ends the press as a release away from it, so the drag clicks nothing.
class InputRouter {
 public:
  static constexpr float kDragThreshold = 24;   // reference pixels
  static constexpr float kWheelStep = 120;      // reference pixels a notch of the wheel scrolls

  InputRouter(engine::Scene& scene, FieldEditor& editor) : scene_(scene), pointer_(scene), editor_(editor) {}

  // `fit` places the scene in the window's coordinates (those of mouse events); `window` is the
  // window's size, which finger positions are fractions of.
  void Handle(const SDL_Event& event, const ViewFit& fit, engine::Vec2 window);

 private:
  void Press(engine::Vec2 at);
  void MoveTo(engine::Vec2 at);
  void Release(engine::Vec2 at);

  engine::Scene& scene_;
  engine::PointerInput pointer_;
  FieldEditor& editor_;
  bool down_ = false;
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
  engine::Vec2 mouse_{-1, -1};
  engine::Ref<engine::ScrollView> dragView_;
  bool dragging_ = false;
  engine::Vec2 pressedAt_;
  engine::Vec2 lastAt_;
};
