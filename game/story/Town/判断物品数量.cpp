/*
 * Reads the quantity on entry; Compare then chooses the event to send.
 */
#include "game/story/Town/判断物品数量.h"

#include "game/state/GameSavePlayer.h"

namespace Fsm::Town {

void 判断物品数量::OnEnter() {
  Compare(Data::GameSave::Player::GetItemQuantityInID(物品id));
}

}  // namespace Fsm::Town
