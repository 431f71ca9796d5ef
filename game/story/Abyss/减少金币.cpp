/*
 * Updates the saved money first, then shows the negated amount: 数值 30 pushes -30.
 */
#include "game/story/Abyss/减少金币.h"

#include "game/abyss/Abyss.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/IntRange.h"

namespace Fsm::Abyss {

void 减少金币::OnEnter() {
  Data::GameSave::Player::DelMoney(数值);
  Screen().PushMoney(Data::IntRange::Sub(0, 数值));
}

}  // namespace Fsm::Abyss
