#pragma once

#include "game/story/TownAction.h"

namespace Fsm::Town {

// Names an ending; does nothing.
class 结局 : public TownAction {
 public:
  int 结局id = 0;
};

}  // namespace Fsm::Town
