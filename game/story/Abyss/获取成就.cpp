/*
 * Finishes only on a successful grant; otherwise the state stays unfinished.
 */
#include "game/story/Abyss/获取成就.h"

namespace Fsm::Abyss {

void 获取成就::OnEnter() {
  if (Grant(成就id)) Finish();
}

}  // namespace Fsm::Abyss
