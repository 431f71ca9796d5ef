#pragma once
#include <string>

#include "game/story/AbyssAction.h"

namespace Fsm::Abyss {

// A layer's summary point of the old templates: it holds a text and a layer and does nothing.
class 结算 : public AbyssAction {
 public:
  std::string 显示文本;
  int 层数 = 0;
};

}  // namespace Fsm::Abyss
