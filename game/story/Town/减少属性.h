#pragma once

#include "game/story/AttrChangeAction.h"

namespace Fsm::Town {

// Lowers an attribute of the protagonist.
class 减少属性 : public AttrChangeAction {
 public:
  int 减少的数值 = 0;
  void OnEnter() override;
};

}  // namespace Fsm::Town
