#pragma once

#include "game/story/AbyssAttrChangeAction.h"

namespace Fsm::Abyss {

// Lowers an attribute of the protagonist.
class 减少属性 : public AbyssAttrChangeAction {
 public:
  int 减少的数值 = 0;
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
