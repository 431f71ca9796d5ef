#pragma once

#include "game/story/Town/判断成就.h"

namespace Fsm::Abyss {

// Sends whether the player holds the achievement, as the town's test, but does not finish.
class 判断成就 : public Fsm::Town::判断成就 {
 public:
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
