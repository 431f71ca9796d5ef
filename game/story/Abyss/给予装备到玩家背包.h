#pragma once
#include "game/story/Town/给予装备.h"

namespace Fsm::Abyss {

// Gives the player a new piece of equipment when the equipment table has the id: the town's
// gift, which needs no host.
class 给予装备到玩家背包 : public Fsm::Town::给予装备 {};

}  // namespace Fsm::Abyss
