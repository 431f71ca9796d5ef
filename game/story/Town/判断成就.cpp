/*
 * The outcome is sent before Finish, so the event leaves the state first.
 */
#include "game/story/Town/判断成就.h"

#include "game/state/GameSavePlayer.h"

namespace Fsm::Town {

void 判断成就::OnEnter() {
  SendHeld();
  Finish();
}

void 判断成就::SendHeld() {
  Send(Data::GameSave::Player::HasAch(成就id) ? 已获取成就执行 : 未获取成就执行);
}

}  // namespace Fsm::Town
