#pragma once
#include "game/events/EventManager.h"

// Payloads of the equipment shop.
namespace Event::Shop {

// Asks the shop to refresh its lists.
struct RefUI : EventManager::IEvent {};

// A paid purchase from a shop slot.
struct Buy : EventManager::IEvent {
  int index = -1;
};

// A sale of the equipment in a slot.
struct Sell : EventManager::IEvent {
  int index = -1;
};

// An item id with a shop slot.
struct BuyOrID : EventManager::IEvent {
  int ID = -1;
  int Index = -1;
};

}  // namespace Event::Shop
