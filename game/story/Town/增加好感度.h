#pragma once

#include "game/story/FavourChangeAction.h"

namespace Fsm::Town {

// Raises a partner's favour.
class 增加好感度 : public FavourChangeAction {
 public:
  int 增加的好感度 = 0;
  void OnEnter() override;
};

}  // namespace Fsm::Town
