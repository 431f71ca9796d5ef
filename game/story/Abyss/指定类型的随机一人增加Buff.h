#pragma once

#include "game/story/AbyssBuffAction.h"

namespace Fsm::Abyss {

// Gives the buff to one member of the group (drawn when there are several), through the battle engine.
class 指定类型的随机一人增加Buff : public AbyssBuffAction {
 public:
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
