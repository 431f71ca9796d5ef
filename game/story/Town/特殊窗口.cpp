#include "game/story/Town/特殊窗口.h"

#include "engine/log/Log.h"
#include "game/data/EnumGroup.h"
#include "game/flow/GameManager.h"
#include "game/flow/TownManager.h"
#include "game/story/TownFsmManager.h"

namespace Fsm::Town {

void 特殊窗口::OnEnter() {
  TownFsmManager& town = Town();
  // The town manager opens the facility (and says so while its window is not part of the game).
  if (town.gameManager && town.gameManager->townManager)
    town.gameManager->townManager->OpenExtWindow(static_cast<EnumGroup::Place>(场景));
  else
    engine::Log::Error("[Fsm] 小镇界面组件未绑定!");
  town.CloseDialogue();
  town.End();
}

}  // namespace Fsm::Town
