/*
 * The false flag, not a negative amount, makes Change lower the attribute.
 */
#include "game/story/Town/减少属性.h"

namespace Fsm::Town {

void 减少属性::OnEnter() {
  Change(减少的数值, false);
}

}  // namespace Fsm::Town
