/*
 * Arranges an object's active children by writing their anchor, position and size. Layout measures
 * the container with AreaOf and passes it to LayoutFlow or LayoutGrid, which fetch children
 * through Placed and may end in Fit. An interface pass lays out this group alone, while Rebuild
 * does the enabled groups below it first.
 */
#include "engine/widgets/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// The object's own width and height, unscaled (a window popping open keeps its layout).
Vec2 AreaOf(const GameObject& o) {
  if (o.anchor == Anchor::TopLeft) return o.size;
  // An object with another anchor takes the area of its nearest top-left ancestor, or else the
  // scene's.
  if (o.Parent()) return AreaOf(*o.Parent());
  if (o.GetScene()) return {o.GetScene()->width, o.GetScene()->height};
  return {};
}

}  // namespace

void LayoutGroup::Rebuild() {
  LayoutBelow(Owner());
  Layout();
}

void LayoutGroup::OnInterfacePass() { Layout(); }

void LayoutGroup::LayoutBelow(GameObject& o) {
  for (std::size_t i = 0; i < o.ChildCount(); ++i) {
    GameObject& child = *o.Child(i);
    if (!child.ActiveSelf()) continue;
    // Deepest first: a nested group may resize its object through Fit, and the flow above it reads
    // that size.
    LayoutBelow(child);
    if (auto* g = child.GetComponent<LayoutGroup>(); g && g->enabled) g->Layout();
  }
}

void LayoutGroup::Layout() {
  const Vec2 area = AreaOf(Owner());
  switch (kind) {
    case Kind::Vertical:
      LayoutFlow(true, area);
      break;
    case Kind::Horizontal:
      LayoutFlow(false, area);
      break;
    case Kind::Grid:
      LayoutGrid(area);
      break;
  }
}

GameObject* LayoutGroup::Placed(std::size_t i) const {
  const GameObject& o = Owner();
  GameObject* child = o.Child(reverse ? o.ChildCount() - 1 - i : i);
  return child->ActiveSelf() ? child : nullptr;
}

void LayoutGroup::LayoutFlow(bool vertical, Vec2 area) {
  const float across = vertical ? std::max(0.f, area.x - padding.left - padding.right)
                                : std::max(0.f, area.y - padding.top - padding.bottom);
  float cursor = vertical ? padding.top : padding.left;
  bool any = false;
  for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
    GameObject* child = Placed(i);
    if (!child) continue;
    child->anchor = Anchor::TopLeft;
    if (vertical) {
      child->position = {padding.left, cursor};
      if (controlChildSize) child->size.x = across;
      cursor += child->size.y + spacing;
    } else {
      child->position = {cursor, padding.top};
      if (controlChildSize) child->size.y = across;
      cursor += child->size.x + spacing;
    }
    any = true;
  }
  // Takes back the gap after the last child. Two children 50 high with spacing 10 and no padding
  // move the cursor to 60, then 120, and leave 110.
  if (any) cursor -= spacing;
  if (fitContent) Fit(vertical, cursor + (vertical ? padding.bottom : padding.right));
}

void LayoutGroup::LayoutGrid(Vec2 area) {
  const float stepX = cellSize.x + spacing;
  const float stepY = cellSize.y + spacing;
  std::size_t cols = 1;
  if (columns > 0) {
    cols = static_cast<std::size_t>(columns);
  } else if (stepX > 0) {
    // The last column needs no gap after it, so one spacing is added before dividing: 320 wide,
    // cells of 100 and spacing 10 give 330 / 110 = 3 columns.
    const float room = area.x - padding.left - padding.right + spacing;
    cols = static_cast<std::size_t>(std::max(1.f, std::floor(room / stepX)));
  }
  std::size_t placed = 0;
  for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
    GameObject* child = Placed(i);
    if (!child) continue;
    const auto col = static_cast<float>(placed % cols);
    const auto row = static_cast<float>(placed / cols);
    child->anchor = Anchor::TopLeft;
    child->position = {padding.left + col * stepX, padding.top + row * stepY};
    child->size = cellSize;
    ++placed;
  }
  // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
  const auto rows = static_cast<float>((placed + cols - 1) / cols);
  const float content = rows > 0 ? rows * stepY - spacing : 0;
  if (fitContent) Fit(true, padding.top + content + padding.bottom);
}

void LayoutGroup::Fit(bool vertical, float extent) {
  GameObject& o = Owner();
  if (o.anchor == Anchor::Stretch) {
    // Keeps the rectangle it filled, now with a size of its own.
    o.size = AreaOf(o);
    // Changed only after the size is taken, because AreaOf would return the object's own old size
    // once the anchor is top-left.
    o.anchor = Anchor::TopLeft;
    o.position = {};
  }
  (vertical ? o.size.y : o.size.x) = extent;
}

}  // namespace engine
