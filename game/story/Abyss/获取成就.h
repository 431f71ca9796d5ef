#pragma once

#include "game/story/Town/获取成就.h"

namespace Fsm::Abyss {

// Grants an achievement as the town does (toast included) and finishes only when it granted one:
// an id without a row, or one already held, does nothing.
class 获取成就 : public Fsm::Town::获取成就 {
 public:
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
