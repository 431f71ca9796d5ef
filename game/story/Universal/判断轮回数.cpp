/*
 * Reads the run count on entry and leaves the comparison to the inherited Compare.
 */
#include "game/story/Universal/判断轮回数.h"

#include "game/state/GameSavePlayer.h"

namespace Fsm::Universal {

void 判断轮回数::OnEnter() {
  Compare(Data::GameSave::Player::GetReSpawn());
}

}  // namespace Fsm::Universal
