/*
 * Shares Change with 减少属性; true selects raising.
 */
#include "game/story/Town/增加属性.h"

namespace Fsm::Town {

void 增加属性::OnEnter() {
  Change(增加的数值, true);
}

}  // namespace Fsm::Town
