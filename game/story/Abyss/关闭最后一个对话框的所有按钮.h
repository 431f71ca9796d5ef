#pragma once

#include "game/story/AbyssAction.h"

namespace Fsm::Abyss {

// Hides the option buttons of the newest dialogue card.
class 关闭最后一个对话框的所有按钮 : public AbyssAction {
 public:

  void OnEnter() override;
};

}  // namespace Fsm::Abyss
