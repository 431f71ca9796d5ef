/*
 * Reads the day at the moment of entry and leaves the comparison to the inherited Compare.
 */
#include "game/story/Universal/判断天数.h"

#include "game/state/GameSavePlayer.h"

namespace Fsm::Universal {

void 判断天数::OnEnter() {
  Compare(Data::GameSave::Player::Day);
}

}  // namespace Fsm::Universal
