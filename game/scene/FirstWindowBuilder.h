#pragma once
#include "engine/core/GameObject.h"
#include "game/ui/FirstWindow.h"

// The intro: a full-screen window that is its own tap target, the typed text and the tip for the
// next tap. Starts hidden.
class FirstWindowBuilder {
 public:
  static UI::FirstWindow& Build(engine::GameObject& canvas, GameManager& gm);
};
