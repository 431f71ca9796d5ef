#pragma once

#include "game/story/AbyssAction.h"

namespace Fsm::Abyss {

// Reports the layer the story is on: the saved deepest layer rises to it (never above the last),
// and the screen's caption and current layer become it.
class 报告层数 : public AbyssAction {
 public:
  int 层数 = 0;
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
