/*
 * Runs the shared attribute change with true, the raising direction.
 */
#include "game/story/Abyss/增加属性.h"

namespace Fsm::Abyss {

void 增加属性::OnEnter() {
  Change(增加的数值, true);
}

}  // namespace Fsm::Abyss
