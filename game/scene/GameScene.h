#pragma once
#include "engine/core/Scene.h"

class GameManager;

// Assembles the game's one scene: the controller's object with its managers, and every screen on
// the canvas in drawing order, with their references set and their buttons bound.
class GameScene {
 public:
  static GameManager& Build(engine::Scene& scene);
};
