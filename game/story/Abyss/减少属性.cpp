/*
 * Runs the shared attribute change with false, the lowering direction.
 */
#include "game/story/Abyss/减少属性.h"

namespace Fsm::Abyss {

void 减少属性::OnEnter() {
  Change(减少的数值, false);
}

}  // namespace Fsm::Abyss
