#pragma once
#include "engine/core/Math.h"

// Places the scene's portrait reference screen in a window: the largest uniform scale at which it
// fits, centred, with bars left and right or above and below.
class ViewFit {
 public:
  ViewFit() = default;
  ViewFit(engine::Vec2 reference, engine::Vec2 window);

  float Scale() const { return scale_; }
  // The window rectangle the scene fills.
  engine::Rect Viewport() const { return {origin_.x, origin_.y, reference_.x * scale_, reference_.y * scale_}; }

  engine::Vec2 ToWindow(engine::Vec2 p) const { return {origin_.x + p.x * scale_, origin_.y + p.y * scale_}; }
  engine::Rect ToWindow(engine::Rect r) const;
  engine::Vec2 ToReference(engine::Vec2 p) const;

 private:
  engine::Vec2 reference_{1, 1};
  engine::Vec2 origin_;
  float scale_ = 1;
};
