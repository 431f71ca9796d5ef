#pragma once

#include "game/story/FavourChangeAction.h"

namespace Fsm::Town {

// Lowers a partner's favour (never below 0).
class 减少好感度 : public FavourChangeAction {
 public:
  int 减少的好感度 = 0;
  void OnEnter() override;
};

}  // namespace Fsm::Town
