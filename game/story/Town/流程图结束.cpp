/*
 * Ends the story from one of its own states, closing the dialogue before the host's end callback
 * runs.
 */
#include "game/story/Town/流程图结束.h"

#include "game/story/TownFsmManager.h"

namespace Fsm::Town {

void 流程图结束::OnEnter() {
  TownFsmManager& town = Town();
  town.CloseDialogue();
  town.End();
}

}  // namespace Fsm::Town
