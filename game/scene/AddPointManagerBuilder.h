#pragma once
#include "engine/core/GameObject.h"
#include "game/flow/AddPointManager.h"

class GameManager;

// The attribute-point window: the return power left, a row per primary attribute with its level,
// cost and add and remove buttons (addBtn0 … addBtn5, delBtn0 … delBtn5 for 2000 … 2005), and the
// confirm, close and reset buttons. Starts hidden.
class AddPointManagerBuilder {
 public:
  static AddPointManager& Build(engine::GameObject& canvas, GameManager& gm);
};
