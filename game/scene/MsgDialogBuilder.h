#pragma once
#include "engine/core/GameObject.h"
#include "game/ui/MsgDialog.h"

// Builds the toast on the canvas: its dimming layer, then the panel with three lines. The layer
// stays active but transparent and without input (the toast form never activates it); the toast
// starts inactive, with its second and third lines hidden.
class MsgDialogBuilder {
 public:
  static UI::MsgDialog& Build(engine::GameObject& canvas);
};
