#pragma once

#include "game/story/TownAction.h"

namespace Fsm::Town {

// Gives a new piece of equipment when the equipment table has the id.
class 给予装备 : public TownAction {
 public:
  int 装备id = 0;
  void OnEnter() override;
};

}  // namespace Fsm::Town
