#pragma once
#include "engine/core/GameObject.h"
#include "game/ui/EndInfoWindow.h"

class GameManager;

// Builds the ending notice on the canvas: its dimming layer, "nameText", "infoText" and the button
// "button1" with its caption "button1infoText", which goes on to the ending window. Window and
// layer start hidden.
class EndInfoWindowBuilder {
 public:
  static UI::EndInfoWindow& Build(engine::GameObject& canvas, GameManager& gm);
};
