#pragma once
#include "engine/core/GameObject.h"
#include "game/ui/ExceptionWindow.h"

// Builds the error window on the canvas: its dimming layer, a title, the error text and the
// close button (bound to Close), with a Utils::ExceptionHandler on the window pointing at it.
// Window and layer start inactive; build it last so it lies above every other window.
class ExceptionWindowBuilder {
 public:
  static UI::ExceptionWindow& Build(engine::GameObject& canvas);
};
