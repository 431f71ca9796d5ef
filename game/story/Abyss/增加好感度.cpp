#include "game/story/Abyss/增加好感度.h"

#include "game/state/GameSavePartner.h"

namespace Fsm::Abyss {

void 增加好感度::OnEnter() {}

}  // namespace Fsm::Abyss
