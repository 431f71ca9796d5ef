#pragma once

#include "game/story/AbyssBuffAction.h"

namespace Fsm::Abyss {

// Despite its name, takes the buff from one member of the group (drawn when there are several),
// through the battle engine.
class 指定类型的所有人去除Buff : public AbyssBuffAction {
 public:
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
