/*
 * Branches on the mark's presence, not its value, so a mark holding 0 can still exist.
 */
#include "game/story/Abyss/剧情标记是否存在.h"

#include "game/state/GameSaveAbyss.h"

namespace Fsm::Abyss {

void 剧情标记是否存在::OnEnter() {
  Branch(Data::GameSave::Abyss::MarkHas(标记名));
  Finish();
}

}  // namespace Fsm::Abyss
