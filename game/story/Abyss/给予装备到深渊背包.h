#pragma once
#include "game/story/Town/给予装备.h"

namespace Fsm::Abyss {

// Despite its name, the same as 给予装备到玩家背包: the new piece goes into the player's inventory,
// not into the expedition's bag, and no card is shown.
class 给予装备到深渊背包 : public Fsm::Town::给予装备 {};

}  // namespace Fsm::Abyss
