/*
 * Passes the character and amount to the partner save, showing nothing.
 */
#include "game/story/Abyss/增加好感度.h"

#include "game/state/GameSavePartner.h"

namespace Fsm::Abyss {

void 增加好感度::OnEnter() {
  Data::GameSave::Partner::AddPartner(人物, 增加的好感度);
}

}  // namespace Fsm::Abyss
