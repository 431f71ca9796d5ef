/*
 * Searches the battle engine's line-up for a character id and sends one of two events.
 */
#include "game/story/Abyss/判断某人是否在队伍中.h"

#include <algorithm>

#include "game/battle/BattleManager.h"

namespace Fsm::Abyss {

void 判断某人是否在队伍中::OnEnter() {
  const auto team = BattleEngine().GetAllFigure();
  // Entries with an empty Bcc are passed over, and an empty line-up gives 条件不成立.
  const bool member = std::any_of(team.begin(), team.end(),
                                  [this](const Battle::SpeedVk& entry) { return entry.Bcc && entry.Bcc->id == 人物; });
  Send(member ? 条件成立 : 条件不成立);
}

}  // namespace Fsm::Abyss
