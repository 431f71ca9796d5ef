#pragma once
#include "game/events/EventManager.h"

// Payloads of the reward-video ads.
namespace Event::Ad {

// The end of a reward video: whether its reward was verified. A failed load or play sends false.
struct AdPlayEndEvent : EventManager::IEvent {
  bool End = false;
};

}  // namespace Event::Ad
