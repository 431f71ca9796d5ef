#pragma once
#include "engine/core/GameObject.h"
#include "game/ui/UIManager.h"

// Puts the window manager on the game-flow controller's object and its version label in the
// canvas's bottom-left corner. The other references are set by whoever builds those screens.
class UIManagerBuilder {
 public:
  static UIManager& Build(engine::GameObject& controller, engine::GameObject& canvas);
};
