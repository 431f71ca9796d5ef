/*
 * Passes the ending's id to the screen, which carries out the change.
 */
#include "game/story/Abyss/结局.h"

#include "game/abyss/Abyss.h"

namespace Fsm::Abyss {

void 结局::OnEnter() {
  Screen().EndChange(结局id);
}

}  // namespace Fsm::Abyss
