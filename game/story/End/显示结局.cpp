/*
 * Hands the state's text and picture to the game's ending window on entering, and throws when
 * there is no such window.
 */
#include "game/story/End/显示结局.h"

#include <stdexcept>

#include "game/flow/GameManager.h"
#include "game/ui/EndWindow.h"

namespace Fsm::End {

void 显示结局::OnEnter() {
  GameManager& game = Game();
  if (!game.endWindow) throw std::runtime_error("the game manager has no ending window");
  game.endWindow->Init(StateDescription(), 底图icon);
}

}  // namespace Fsm::End
