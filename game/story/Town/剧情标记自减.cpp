/*
 * Steps the mark by -1, so 3 becomes 2, then finishes.
 */
#include "game/story/Town/剧情标记自减.h"

#include "game/state/GameSaveTown.h"
#include "game/story/MarkStore.h"

namespace Fsm::Town {

void 剧情标记自减::OnEnter() {
  MarkStore<Data::GameSave::Town>::Step(标记名, -1);
  Finish();
}

}  // namespace Fsm::Town
