#pragma once

#include "game/story/AbyssAction.h"

namespace Fsm::Abyss {

// Raises the saved deepest layer to its layer (never above the last); nothing is shown.
class 更新最大层数 : public AbyssAction {
 public:
  int 层数 = 0;
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
