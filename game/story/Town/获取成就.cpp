#include "game/story/Town/获取成就.h"

#include "game/data/AchTable.h"
#include "game/data/JsReader.h"
#include "game/events/EventManager.h"
#include "game/events/MsgEvents.h"
#include "game/state/GameSavePlayer.h"

namespace Fsm::Town {

void 获取成就::OnEnter() {
  const Data::AchTable* row = Sys::JsReader::AchTable.Find(成就id);
  if (!row || Data::GameSave::Player::HasAch(成就id)) return;
  Data::GameSave::Player::AchNow.push_back(成就id);
  EventManager::Broadcast(Event::Msg::Push3{{}, "获取", row->Name, "成就"});
}

}  // namespace Fsm::Town
