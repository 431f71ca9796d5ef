#pragma once

#include "game/story/TownAction.h"

namespace Fsm::Town {

// Opens the dialogue window when it is closed, shows the state's text without options and drops
// the coloured lines still waiting. Finishes.
class 设置对话框标题 : public TownAction {
 public:
  void OnEnter() override;
};

}  // namespace Fsm::Town
