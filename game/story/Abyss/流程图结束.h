#pragma once

#include "game/story/AbyssAction.h"

namespace Fsm::Abyss {

// The end of the layer's story: the host's end callback starts the next layer.
class 流程图结束 : public AbyssAction {
 public:

  void OnEnter() override;
};

}  // namespace Fsm::Abyss
