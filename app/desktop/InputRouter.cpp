/*
 * Reduces mouse and touch events to Press, MoveTo and Release in reference pixels. A press goes to
 * the pointer at once and starts as a possible click; moving far enough inside a scroll view turns
 * it into a drag, which takes the press back from the pointer. Mouse and finger share this one
 * press state.
 */
#include "app/desktop/InputRouter.h"

#include <cmath>

#include "app/desktop/ScrollLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Raycaster.h"
#include "engine/widgets/InputField.h"

namespace {

// Far from every object: releasing there clicks nothing.
constexpr engine::Vec2 kNowhere{-1e9f, -1e9f};

}  // namespace

void InputRouter::Handle(const SDL_Event& event, const ViewFit& fit, engine::Vec2 window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL also reports touches as mouse events. They are dropped here because the finger events
      // below already cover them, and one tap would press twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      mouse_ = fit.ToReference({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      Press(mouse_);
      return;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      mouse_ = fit.ToReference({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      MoveTo(mouse_);
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      mouse_ = fit.ToReference({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      Release(mouse_);
      return;
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
      if (auto* view = ScrollLayout::ViewAt(scene_, mouse_)) {
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        // The sign matches a drag: one notch up scrolls as dragging by +120 in y would, unless the
        // system reports the wheel as flipped.
        ScrollLayout::ScrollBy(*view, engine::Vec2{-event.wheel.preciseX, event.wheel.preciseY} * (kWheelStep * flip));
      }
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The first finger down owns the press until it lifts; events of other fingers are ignored
      // meanwhile.
      if (event.type == SDL_FINGERDOWN && !fingerDown_) {
        fingerDown_ = true;
        finger_ = event.tfinger.fingerId;
      } else if (!fingerDown_ || event.tfinger.fingerId != finger_) {
        return;
      }
      // Finger positions run from 0 to 1: 0.5 in a window 800 wide is 400.
      const engine::Vec2 at = fit.ToReference({event.tfinger.x * window.x, event.tfinger.y * window.y});
      if (event.type == SDL_FINGERDOWN) Press(at);
      else if (event.type == SDL_FINGERMOTION) MoveTo(at);
      else {
        fingerDown_ = false;
        Release(at);
      }
      return;
    }
    default:
      return;
  }
}

void InputRouter::Press(engine::Vec2 at) {
  // A mouse button can go down while a finger still holds, so the older press is ended first and
  // each Down gets its Up.
  if (down_) Release(at);
  down_ = true;
  dragging_ = false;
  pressedAt_ = lastAt_ = at;
  dragView_.Reset(ScrollLayout::ViewAt(scene_, at));

  // The target is looked up and used before Down passes the press to the scene, and is not touched
  // afterwards.
  engine::GameObject* target = engine::Raycaster::HandlerFor(engine::Raycaster::Hit(scene_, at));
  auto* field = target ? target->GetComponent<engine::InputField>() : nullptr;
  editor_.Focus(field && field->enabled ? field : nullptr);
  pointer_.Down(at);
}

void InputRouter::MoveTo(engine::Vec2 at) {
  if (down_ && !dragging_ && dragView_) {
    const engine::Vec2 d = at - pressedAt_;
    // The distance is measured straight from the press: a move of (18, 16) is about 24.1 and
    // starts a drag, one of exactly 24 does not.
    if (std::hypot(d.x, d.y) > kDragThreshold) {
      dragging_ = true;
      pointer_.Up(kNowhere);
      // The content catches up with the pointer from where the press began.
      lastAt_ = pressedAt_;
    }
  }
  if (dragging_) {
    // The view may be destroyed during the drag; the drag then goes on without scrolling, and
    // still clicks nothing.
    if (auto* view = dragView_.Get()) ScrollLayout::ScrollBy(*view, at - lastAt_);
  } else {
    pointer_.Move(at);
  }
  lastAt_ = at;
}

void InputRouter::Release(engine::Vec2 at) {
  if (!down_) return;
  down_ = false;
  // A drag has already given the pointer its Up, far away, when it began.
  if (!dragging_) pointer_.Up(at);
  dragging_ = false;
  dragView_.Reset();
}
