/*
 * Reads the mark from the abyss save and lets Compare send the outcome.
 */
#include "game/story/Abyss/剧情标记判断.h"

#include "game/state/GameSaveAbyss.h"

namespace Fsm::Abyss {

void 剧情标记判断::OnEnter() {
  Compare(Data::GameSave::Abyss::MarkPull(标记名));
}

}  // namespace Fsm::Abyss
