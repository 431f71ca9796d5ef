#pragma once
#include "game/events/EventManager.h"

// Payloads about where the player is.
namespace Event::Town {

// The player entered the town (Input) or an expedition (Abyss); both false while an ending shows.
struct changeInTown : EventManager::IEvent {
  bool Input = false;
  bool Abyss = false;
};

}  // namespace Event::Town
