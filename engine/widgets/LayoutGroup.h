#pragma once
#include <cstddef>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Places the active children of its object in a column, a row or a grid, from the top-left
// corner (inactive children are skipped and take no room). Each placed child gets a top-left
// anchor, a position and a size. In a column or a row a child keeps its own size along the flow
// and, with `controlChildSize`, spans the container across it. With `fitContent` the container
// grows or shrinks along the flow to hold its children (scroll view content). The layout is
// redone in every interface pass, and at once by Rebuild().
class LayoutGroup : public Behaviour {
 public:
  enum class Kind { Vertical, Horizontal, Grid };
  struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
  };

  Kind kind = Kind::Vertical;
  float spacing = 0;  // between neighbours; in a grid, between rows and between columns alike
  Padding padding;
  bool reverse = false;  // last child first
  bool controlChildSize = true;
  bool fitContent = false;
  // Grid only: every cell's size, and the number of columns (zero or less: as many as fit).
  Vec2 cellSize{100, 100};
  int columns = 0;

  // Lays out the children's own layout groups first (depth first), then this one.
  void Rebuild();

  void OnInterfacePass() override;

 private:
  static void LayoutBelow(GameObject& o);
  void Layout();
  void LayoutFlow(bool vertical, Vec2 area);
  void LayoutGrid(Vec2 area);
  void Fit(bool vertical, float extent);
  // The active child at layout position `i`, honouring `reverse`; null for an inactive one.
  GameObject* Placed(std::size_t i) const;
};

}  // namespace engine
