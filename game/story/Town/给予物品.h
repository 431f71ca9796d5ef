#pragma once

#include "game/story/TownAction.h"

namespace Fsm::Town {

// Puts loot items into the inventory when the item table has the id.
class 给予物品 : public TownAction {
 public:
  int 物品id = 0;
  int 物品数量 = 0;
  void OnEnter() override;
};

}  // namespace Fsm::Town
