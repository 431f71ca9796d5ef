#pragma once
#include "engine/core/GameObject.h"
#include "game/ui/RestartWindow.h"
#include "game/ui/SettingWindow.h"

// Builds the settings window on the canvas: its dimming layer, the music and sound-effect
// switches with their "on" marks, the gift-code, restart and forced-return buttons and the close
// button (bound to Close). The restart button opens `restartWindow` when one is given. Window and
// layer start inactive; the restart and forced-return buttons start hidden until the player's
// whereabouts are announced. The switches are bound by SettingWindow::Init at start-up.
class SettingWindowBuilder {
 public:
  static UI::SettingWindow& Build(engine::GameObject& canvas, UI::RestartWindow* restartWindow = nullptr);
};
