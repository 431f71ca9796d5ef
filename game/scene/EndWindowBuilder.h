#pragma once
#include "engine/core/GameObject.h"
#include "game/ui/EndWindow.h"

class GameManager;

// Builds the ending window on the canvas: its dimming layer, the pictures "background" and
// "title", the text "desc", this run's return power "goPower", the list "AchList" of this run's
// achievements, "recoverBtn" (the reward video that doubles the return power) and "enterBtn"
// (the confirm). Registers the achievement card template it lists them with. Window and layer
// start hidden.
class EndWindowBuilder {
 public:
  static UI::EndWindow& Build(engine::GameObject& canvas, GameManager& gm);
  // The small achievement card: a name and the gained mark "success".
  static engine::GameObject& BuildAchievementCard(engine::GameObject& parent);
};
