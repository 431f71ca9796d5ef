/*
 * Turns scroll views' normalised positions into content positions, and drags back into normalised
 * positions. ScrollBy changes the view's position and then calls Apply, which alone moves the
 * content.
 */
#include "app/desktop/ScrollLayout.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Raycaster.h"
#include "engine/widgets/ScrollView.h"

namespace {

// How far the content reaches past its view, on each axis (never negative).
engine::Vec2 Range(const engine::Rect& view, const engine::Rect& content) {
  return {std::max(0.f, content.w - view.w), std::max(0.f, content.h - view.h)};
}

}  // namespace

void ScrollLayout::Apply(engine::Scene& scene) {
  std::vector<engine::ScrollView*> views;
  scene.Root().GetComponentsInChildren(views);
  for (auto* v : views)
    if (v->enabled) Apply(*v);
}

void ScrollLayout::Apply(engine::ScrollView& view) {
  engine::GameObject* content = view.content.Get();
  // Content with another anchor is left where it is.
  if (!content || content->anchor != engine::Anchor::TopLeft) return;
  const engine::Rect v = view.Owner().WorldRect();
  const engine::Rect c = content->WorldRect();
  const engine::Vec2 range = Range(v, c);
  const engine::Vec2 n = view.NormalizedPosition();
  // Adds the distance between the wanted and the present edge. For a view at y 100, 200 high, with
  // content 500 high, the range is 300: n.y = 1 puts the top at 100, n.y = 0 at -200.
  if (view.horizontal) content->position.x += (v.x - range.x * n.x) - c.x;
  if (view.vertical) content->position.y += (v.y - range.y * (1 - n.y)) - c.y;
}

engine::ScrollView* ScrollLayout::ViewAt(const engine::Scene& scene, engine::Vec2 point) {
  for (engine::GameObject* o = engine::Raycaster::Hit(scene, point); o; o = o->Parent())
    if (auto* view = o->GetComponent<engine::ScrollView>(); view && view->enabled) return view;
  return nullptr;
}

void ScrollLayout::ScrollBy(engine::ScrollView& view, engine::Vec2 delta) {
  engine::GameObject* content = view.content.Get();
  if (!content) return;
  const engine::Vec2 range = Range(view.Owner().WorldRect(), content->WorldRect());
  engine::Vec2 n = view.NormalizedPosition();
  // Content that fits has a range of 0 and is skipped, which avoids dividing by zero. The signs
  // differ because x counts from the left edge and y from the bottom: dragging down 30 in a range
  // of 300 adds 0.1.
  if (view.horizontal && range.x > 0) n.x -= delta.x / range.x;
  if (view.vertical && range.y > 0) n.y += delta.y / range.y;
  view.SetNormalizedPosition(n);
  Apply(view);
}
