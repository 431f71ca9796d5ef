#pragma once
#include "engine/core/GameObject.h"
#include "game/ui/SettingWindow.h"
#include "game/windows/ExchangeCodeWindow.h"

// Builds the gift-code window on the canvas: its dimming layer, the input field "inputField" on a
// light panel, the redeem button "processBtn" (bound to Process) and the close button "closeBtn"
// (bound to Close). The settings window's gift-code button opens it; build it after the settings
// window so that it lies above them. Window and layer start inactive.
class ExchangeCodeWindowBuilder {
 public:
  static UI::ExchangeCodeWindow& Build(engine::GameObject& canvas, UI::SettingWindow& settings);
};
