/*
 * Adds 1 through the mark store shared by template, here bound to the abyss save.
 */
#include "game/story/Abyss/剧情标记自增.h"

#include "game/state/GameSaveAbyss.h"
#include "game/story/MarkStore.h"

namespace Fsm::Abyss {

void 剧情标记自增::OnEnter() {
  MarkStore<Data::GameSave::Abyss>::Step(标记名, 1);
  Finish();
}

}  // namespace Fsm::Abyss
