#pragma once

#include "game/story/AbyssBuffAction.h"

namespace Fsm::Abyss {

// Gives the buff to every member of the group that lacks it, through the battle engine.
class 指定类型的所有人增加Buff : public AbyssBuffAction {
 public:
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
