#pragma once
#include "engine/core/GameObject.h"
#include "game/ui/RestartWindow.h"

// Builds the give-up-the-run window on the canvas: its dimming layer, the question and the
// buttons "确定" (child "confirmBtn", which gives the run up) and "取消" (child "cancelBtn"). Window
// and layer start inactive; build it after the settings window so it lies above it.
class RestartWindowBuilder {
 public:
  static UI::RestartWindow& Build(engine::GameObject& canvas);
};
