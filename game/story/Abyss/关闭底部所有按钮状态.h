#pragma once

#include "game/story/AbyssAction.h"

namespace Fsm::Abyss {

// Hides the expedition screen's three bottom buttons.
class 关闭底部所有按钮状态 : public AbyssAction {
 public:

  void OnEnter() override;
};

}  // namespace Fsm::Abyss
