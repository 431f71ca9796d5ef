#pragma once

#include "game/story/TownAction.h"

namespace Fsm::Town {

// Closes the dialogue window when it is open and ends the story (its host stays).
class 流程图结束 : public TownAction {
 public:
  void OnEnter() override;
};

}  // namespace Fsm::Town
