#include "game/story/Abyss/更新最大层数.h"

namespace Fsm::Abyss {

void 更新最大层数::OnEnter() {
  RaiseDeepestLayer(层数);
}

}  // namespace Fsm::Abyss
