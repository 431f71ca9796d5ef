#pragma once
#include "engine/fsm/Action.h"

class ChartWindow;
class GameManager;
class TownFsmManager;

// Base of the town's story actions: the host and what the launcher set on it, looked up on the
// story's object each time. A story run without them stops with an error naming what is missing.
class TownAction : public engine::fsm::Action {
 protected:
  TownFsmManager& Town() const;
  ChartWindow& Chart() const;
  GameManager& Game() const;
  // The status panels refreshed, when the host knows the game-flow controller.
  void RefreshStatus() const;
};
