#pragma once

#include "game/story/BranchAction.h"

namespace Fsm::Town {

// Takes loot items back: true when they were there to take; an id the item table lacks is false.
class 收回物品 : public BranchAction {
 public:
  int 物品id = 0;
  int 物品数量 = 0;
  void OnEnter() override;
};

}  // namespace Fsm::Town
