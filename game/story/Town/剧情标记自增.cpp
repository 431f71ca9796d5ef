/*
 * Raises a present mark by 1 (2 becomes 3), starts an absent one at 1, then finishes.
 */
#include "game/story/Town/剧情标记自增.h"

#include "game/state/GameSaveTown.h"

namespace Fsm::Town {

void 剧情标记自增::OnEnter() {
  using Marks = Data::GameSave::Town;
  Marks::MarkPush(标记名, Marks::MarkHas(标记名) ? Marks::MarkPull(标记名) + 1 : 1);
  Finish();
}

}  // namespace Fsm::Town
