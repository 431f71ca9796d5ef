#pragma once
#include "engine/core/Component.h"

namespace engine {

// Controls a whole subtree at once: its opacity, whether its controls react, and whether presses
// stop on it or pass through to what lies below.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace engine
