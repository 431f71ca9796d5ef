#pragma once
#include "game/story/Town/给予物品.h"

namespace Fsm::Abyss {

// Puts loot items into the player's inventory when the item table has the id: the town's gift,
// which needs no host.
class 给予物品到玩家背包 : public Fsm::Town::给予物品 {};

}  // namespace Fsm::Abyss
