/*
 * Acts as a pure relay: entering the state goes straight to Send.
 */
#include "game/story/Town/中继事件.h"

namespace Fsm::Town {

void 中继事件::OnEnter() {
  Send(事件);
}

}  // namespace Fsm::Town
