/*
 * Looks the id up before pushing, so an unknown one leaves the inventory untouched and logs
 * nothing.
 */
#include "game/story/Town/给予物品.h"

#include "game/data/JsReader.h"
#include "game/state/GameSavePlayer.h"

namespace Fsm::Town {

void 给予物品::OnEnter() {
  if (Sys::JsReader::ItemTables.Contains(物品id)) Data::GameSave::Player::PushItem(物品id, 物品数量);
}

}  // namespace Fsm::Town
