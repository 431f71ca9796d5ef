/*
 * 成就id is used as a talent number and picks one of two events.
 */
#include "game/story/Town/判断天赋.h"

#include "game/state/GameSavePlayer.h"

namespace Fsm::Town {

void 判断天赋::OnEnter() {
  Send(Data::GameSave::Player::GetTalent(成就id) ? 已有天赋执行 : 未有天赋执行);
}

}  // namespace Fsm::Town
