/*
 * Credits the saved money first, then shows the same amount on screen.
 */
#include "game/story/Abyss/增加金币.h"

#include "game/abyss/Abyss.h"
#include "game/state/GameSavePlayer.h"

namespace Fsm::Abyss {

void 增加金币::OnEnter() {
  Data::GameSave::Player::AddMoney(数值);
  Screen().PushMoney(数值);
}

}  // namespace Fsm::Abyss
