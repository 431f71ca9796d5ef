/*
 * Branches the story on whether the items could be taken; an unknown id short-circuits before the
 * inventory is touched.
 */
#include "game/story/Town/收回物品.h"

#include "game/data/JsReader.h"
#include "game/state/GameSavePlayer.h"

namespace Fsm::Town {

void 收回物品::OnEnter() {
  Branch(Sys::JsReader::ItemTables.Contains(物品id) && Data::GameSave::Player::PullItem(物品id, 物品数量));
}

}  // namespace Fsm::Town
