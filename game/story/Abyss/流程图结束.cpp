/*
 * Signals the story's host rather than sending an event or finishing.
 */
#include "game/story/Abyss/流程图结束.h"

#include "game/story/AbyssFsmManager.h"

namespace Fsm::Abyss {

void 流程图结束::OnEnter() {
  AbyssHost().End();
}

}  // namespace Fsm::Abyss
