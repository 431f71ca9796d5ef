/*
 * Counts line-up entries: 1 sends 条件不成立, 2 sends 条件成立.
 */
#include "game/story/Abyss/队伍人数是否大于一.h"

#include "game/battle/BattleManager.h"

namespace Fsm::Abyss {

void 队伍人数是否大于一::OnEnter() {
  Send(BattleEngine().GetAllFigure().size() >= 2 ? 条件成立 : 条件不成立);
}

}  // namespace Fsm::Abyss
