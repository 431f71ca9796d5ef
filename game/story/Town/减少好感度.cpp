/*
 * Passes the amount to the shared Change, where false means lower.
 */
#include "game/story/Town/减少好感度.h"

namespace Fsm::Town {

void 减少好感度::OnEnter() {
  Change(减少的好感度, false);
}

}  // namespace Fsm::Town
