/*
 * MarkHas alone decides the branch; the mark's value is not read.
 */
#include "game/story/Town/剧情标记是否存在.h"

#include "game/state/GameSaveTown.h"

namespace Fsm::Town {

void 剧情标记是否存在::OnEnter() {
  Branch(Data::GameSave::Town::MarkHas(标记名));
}

}  // namespace Fsm::Town
