/*
 * Passes the character and amount to the partner save; no screen is involved.
 */
#include "game/story/Abyss/减少好感度.h"

#include "game/state/GameSavePartner.h"

namespace Fsm::Abyss {

void 减少好感度::OnEnter() {
  Data::GameSave::Partner::DelPartner(人物, 减少的好感度);
}

}  // namespace Fsm::Abyss
