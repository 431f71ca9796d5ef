#include "game/story/Abyss/剧情标记自增.h"

#include "game/state/GameSaveAbyss.h"
#include "game/story/MarkStore.h"

namespace Fsm::Abyss {

void 剧情标记自增::OnEnter() {}

}  // namespace Fsm::Abyss
