#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// A window onto a taller (or wider) content object. The normalised position runs from 0 to 1 on
// each axis; vertically 1 is the top and 0 the bottom.
class ScrollView : public Component {
 public:
  Ref<GameObject> content;
  bool horizontal = false;
  bool vertical = true;

  Vec2 NormalizedPosition() const { return position_; }
  void SetNormalizedPosition(Vec2 p);
  bool IsRaycastTarget() const override { return true; }

 private:
  Vec2 position_{0, 1};
};

}  // namespace engine
