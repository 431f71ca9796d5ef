#pragma once
#include "engine/core/GameObject.h"
#include "game/ui/LoadDataWindow.h"

// Builds the busy overlay on the canvas: its dimming layer, then a small panel with the caption.
// Both start inactive; the first hold activates them.
class LoadDataWindowBuilder {
 public:
  static UI::LoadDataWindow& Build(engine::GameObject& canvas);
};
