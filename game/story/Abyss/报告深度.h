#pragma once

#include "game/story/AbyssAction.h"

namespace Fsm::Abyss {

// Reports the depth the story is at: the saved deepest depth rises to it, and the screen's depth
// caption and current depth become it.
class 报告深度 : public AbyssAction {
 public:
  int 深度 = 0;
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
