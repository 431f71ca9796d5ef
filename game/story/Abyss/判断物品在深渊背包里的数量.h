#pragma once
#include "game/story/Town/判断物品数量.h"

namespace Fsm::Abyss {

// Despite its name, the same test on the player's inventory: the expedition's bag is not consulted.
class 判断物品在深渊背包里的数量 : public Fsm::Town::判断物品数量 {};

}  // namespace Fsm::Abyss
