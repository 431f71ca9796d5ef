/*
 * Sends the inherited held-or-not answer without calling Finish afterwards.
 */
#include "game/story/Abyss/判断成就.h"

namespace Fsm::Abyss {

void 判断成就::OnEnter() {
  SendHeld();
}

}  // namespace Fsm::Abyss
