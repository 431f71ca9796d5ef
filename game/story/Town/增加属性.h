#pragma once

#include "game/story/AttrChangeAction.h"

namespace Fsm::Town {

// Raises an attribute of the protagonist.
class 增加属性 : public AttrChangeAction {
 public:
  int 增加的数值 = 0;
  void OnEnter() override;
};

}  // namespace Fsm::Town
