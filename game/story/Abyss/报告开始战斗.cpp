/*
 * Starts a fight and leaves two callbacks with the battle engine, which carry the story on once
 * the result is known.
 */
#include "game/story/Abyss/报告开始战斗.h"

#include "engine/core/Ref.h"
#include "game/abyss/Abyss.h"
#include "game/battle/BattleManager.h"

namespace Fsm::Abyss {

void 报告开始战斗::OnEnter() {
  UI::Abyss& screen = Screen();
  Battle::BattleManager& battle = BattleEngine();
  screen.CloseLastMsgCardButton();
  // The callbacks keep their own copy of this list, since they run after OnEnter has returned.
  const std::vector<int> enemies(怪物.begin(), 怪物.end());
  engine::Ref<UI::Abyss> screenRef = &screen;
  auto win = [screenRef, enemies, send = Later(战斗胜利)] {
    // Checked before the loot, so a fight whose state the story has left pays nothing.
    if (!send.StillCurrent()) return;
    if (screenRef) screenRef->BattleEndEnemyDrop(enemies);
    send.Send();
  };
  auto loss = [screenRef, send = Later(战斗失败)] {
    // Tested ahead of the send, because sending can move the story on; the curse step then still
    // runs.
    if (!send.StillCurrent()) return;
    send.Send();
    CurseStep(screenRef);
  };
  battle.ReadyBattle(enemies, win, loss);
}

}  // namespace Fsm::Abyss
