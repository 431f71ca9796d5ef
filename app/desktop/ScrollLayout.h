#pragma once
#include "engine/core/Math.h"

namespace engine {
class Scene;
class ScrollView;
}  // namespace engine

// Moves scroll views' contents as their normalised positions say: vertically 1 shows the top of
// the content and 0 its bottom; horizontally 0 shows its left edge and 1 its right. Content no
// larger than its view stays at the view's top-left corner.
class ScrollLayout {
 public:
  // Places the content of every active scroll view of the scene.
  static void Apply(engine::Scene& scene);
  static void Apply(engine::ScrollView& view);
  // The scroll view a press at `point` lands in: the one around the object it hits.
  static engine::ScrollView* ViewAt(const engine::Scene& scene, engine::Vec2 point);
  // Drags the content by `delta` reference pixels (positive y moves it down, towards its top),
  // as far as it goes.
  static void ScrollBy(engine::ScrollView& view, engine::Vec2 delta);
};
