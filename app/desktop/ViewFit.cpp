/*
 * Computes one scale and offset, then uses them to convert between reference and window
 * coordinates.
 */
#include "app/desktop/ViewFit.h"

#include <algorithm>

ViewFit::ViewFit(engine::Vec2 reference, engine::Vec2 window) : reference_(reference) {
  if (reference.x <= 0 || reference.y <= 0) reference_ = {1, 1};
  // For 1080x1920 in a 1920x1080 window, the smaller ratio is 0.5625, which puts origin_.x at
  // 656.25.
  scale_ = std::max(0.f, std::min(window.x / reference_.x, window.y / reference_.y));
  origin_ = {(window.x - reference_.x * scale_) / 2, (window.y - reference_.y * scale_) / 2};
}

engine::Rect ViewFit::ToWindow(engine::Rect r) const {
  engine::Vec2 p = ToWindow(engine::Vec2{r.x, r.y});
  return {p.x, p.y, r.w * scale_, r.h * scale_};
}

engine::Vec2 ViewFit::ToReference(engine::Vec2 p) const {
  // An empty window gives scale 0, which cannot be divided by.
  if (scale_ <= 0) return {-1, -1};
  return {(p.x - origin_.x) / scale_, (p.y - origin_.y) / scale_};
}
