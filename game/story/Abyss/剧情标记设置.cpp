#include "game/story/Abyss/剧情标记设置.h"

#include "game/state/GameSaveAbyss.h"

namespace Fsm::Abyss {

void 剧情标记设置::OnEnter() {}

}  // namespace Fsm::Abyss
