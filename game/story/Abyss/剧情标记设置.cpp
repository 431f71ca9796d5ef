/*
 * Writes 标记数 as given to the abyss save, then finishes.
 */
#include "game/story/Abyss/剧情标记设置.h"

#include "game/state/GameSaveAbyss.h"

namespace Fsm::Abyss {

void 剧情标记设置::OnEnter() {
  Data::GameSave::Abyss::MarkPush(标记名, 标记数);
  Finish();
}

}  // namespace Fsm::Abyss
