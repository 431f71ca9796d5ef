// The controller's way into the abyss from the town: the layer picker.
#include "engine/log/Log.h"
#include "game/abyss/TownAbyss.h"
#include "game/flow/GameManager.h"
#include "game/state/GameSaveTown.h"

void GameManager::OpenAbyssWindow() {
  if (!townAbyss) return engine::Log::Error("[{0}] 深渊选层界面组件未绑定!", Logtag);
  townAbyss->Init();
  if (!Data::GameSave::Town::GetPoint(AbyssPoint)) Data::GameSave::Town::SetPoint(AbyssPoint);
  townAbyss->Open();
}
