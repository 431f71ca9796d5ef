/*
 * Reads the mark without asking MarkHas first, so absence is not told apart here.
 */
#include "game/story/Town/剧情标记判断.h"

#include "game/state/GameSaveTown.h"

namespace Fsm::Town {

void 剧情标记判断::OnEnter() {
  Compare(Data::GameSave::Town::MarkPull(标记名));
}

}  // namespace Fsm::Town
