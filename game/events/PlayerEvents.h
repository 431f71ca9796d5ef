#pragma once
#include "game/events/EventManager.h"

// Payloads about the player's state.
namespace Event::Player {

// Asks for every status text to be refreshed.
struct RefPlayerStatus : EventManager::IEvent {};

}  // namespace Event::Player
