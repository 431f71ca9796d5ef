/*
 * Grants an achievement through a static method that needs no action object; entering the state
 * runs it and ignores the result.
 */
#include "game/story/Town/获取成就.h"

#include "game/data/AchTable.h"
#include "game/data/JsReader.h"
#include "game/events/EventManager.h"
#include "game/events/MsgEvents.h"
#include "game/state/GameSavePlayer.h"

namespace Fsm::Town {

void 获取成就::OnEnter() {
  (void)Grant(成就id);
}

bool 获取成就::Grant(int id) {
  const Data::AchTable* row = Sys::JsReader::AchTable.Find(id);
  // An id already held returns here, so it gets neither a second entry nor a second toast.
  if (!row || Data::GameSave::Player::HasAch(id)) return false;
  Data::GameSave::Player::AchNow.push_back(id);
  EventManager::Broadcast(Event::Msg::Push3{{}, "获取", row->Name, "成就"});
  return true;
}

}  // namespace Fsm::Town
