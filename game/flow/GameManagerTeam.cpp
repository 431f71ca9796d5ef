// The controller's way into the party window from the town.
#include "engine/log/Log.h"
#include "game/flow/GameManager.h"
#include "game/windows/Team.h"

void GameManager::InitTeam() {
  if (!teamManager) return engine::Log::Error("[{0}] 队伍界面组件未绑定!", Logtag);
  teamManager->Open();
}
