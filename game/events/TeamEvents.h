#pragma once
#include <vector>

#include "game/events/EventManager.h"

// Payloads about the player's team.
namespace Event::Team {

// A list of team positions.
struct Give : EventManager::IEvent {
  std::vector<int> index;
};

}  // namespace Event::Team
