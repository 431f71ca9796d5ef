#pragma once
#include <string>
#include <vector>

#include "game/events/EventManager.h"

// Payloads of the expedition.
namespace Event::Abyss {

// Loot found in a step: the item ids and an extra text line.
struct ItemGroup : EventManager::IEvent {
  std::vector<int> Item;
  std::string Ext;
};

}  // namespace Event::Abyss
