#pragma once
#include "game/story/Town/判断物品数量.h"

namespace Fsm::Abyss {

// Compares the player's inventory quantity of a loot item (0 without one): the town's test.
class 判断物品在玩家背包里的数量 : public Fsm::Town::判断物品数量 {};

}  // namespace Fsm::Abyss
