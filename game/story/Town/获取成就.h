#pragma once

#include "game/story/TownAction.h"

namespace Fsm::Town {

// Grants an achievement the table has and the player does not hold yet, with its toast.
class 获取成就 : public TownAction {
 public:
  int 成就id = 0;
  void OnEnter() override;

  // Appends the achievement to this run's and shows its toast when the table has it and the player
  // does not hold it yet; whether it did.
  static bool Grant(int id);
};

}  // namespace Fsm::Town
