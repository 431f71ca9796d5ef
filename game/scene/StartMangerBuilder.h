#pragma once
#include "engine/core/GameObject.h"
#include "game/flow/StartManger.h"

class GameManager;

// The talent screen: ten clickable cards (card0 … card9) that mark their talent, the count of marks,
// the confirm, close and redraw buttons, and the tier pictures "UI/Talent/1" to "/5". Starts hidden.
class StartMangerBuilder {
 public:
  static StartManger& Build(engine::GameObject& canvas, GameManager& gm);
  // A talent card under `parent`: its picture, name, description and check mark.
  static StartCard& Card(engine::GameObject& parent, const std::string& name, engine::Rect rect);
};
