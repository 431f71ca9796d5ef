#pragma once

#include "game/story/AbyssAttrChangeAction.h"

namespace Fsm::Abyss {

// Raises an attribute of the protagonist.
class 增加属性 : public AbyssAttrChangeAction {
 public:
  int 增加的数值 = 0;
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
