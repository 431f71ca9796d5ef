/*
 * The true flag makes Change raise; 减少好感度 passes false.
 */
#include "game/story/Town/增加好感度.h"

namespace Fsm::Town {

void 增加好感度::OnEnter() {
  Change(增加的好感度, true);
}

}  // namespace Fsm::Town
