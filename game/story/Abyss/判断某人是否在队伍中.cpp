#include "game/story/Abyss/判断某人是否在队伍中.h"

#include "game/battle/BattleManager.h"

namespace Fsm::Abyss {

void 判断某人是否在队伍中::OnEnter() {}

}  // namespace Fsm::Abyss
