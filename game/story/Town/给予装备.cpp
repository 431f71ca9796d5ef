/*
 * Builds the piece from its table id only after that id is found, so an unknown one changes
 * nothing.
 */
#include "game/story/Town/给予装备.h"

#include "game/data/JsReader.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GlobalFunc.h"

namespace Fsm::Town {

void 给予装备::OnEnter() {
  if (Sys::JsReader::EquipTables.Contains(装备id)) Data::GameSave::Player::PushEquip(Data::GlobalFunc::GetEquip(装备id));
}

}  // namespace Fsm::Town
