#include "game/story/Abyss/队伍人数是否大于一.h"

#include "game/battle/BattleManager.h"

namespace Fsm::Abyss {

void 队伍人数是否大于一::OnEnter() {}

}  // namespace Fsm::Abyss
