#pragma once
#include "engine/core/GameObject.h"
#include "game/ui/DayWindow.h"

class GameManager;

// Builds the day window on the canvas: its dimming layer, the title "nameText", the day's text
// "infoText" with its typewriter, and two buttons "button1" (the controller's DayButton1) and
// "button2", each with its caption "button<n>infoText", an extra object "button<n>go" and a second
// label "button<n>Text". Window and layer start hidden.
class DayWindowBuilder {
 public:
  static UI::DayWindow& Build(engine::GameObject& canvas, GameManager& gm);
};
