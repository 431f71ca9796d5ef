/*
 * Fetches the favour of 人物 on entry and leaves the verdict to Compare.
 */
#include "game/story/Town/判断好感度.h"

#include "game/state/GameSavePartner.h"

namespace Fsm::Town {

void 判断好感度::OnEnter() {
  Compare(Data::GameSave::Partner::GetPartner(人物));
}

}  // namespace Fsm::Town
