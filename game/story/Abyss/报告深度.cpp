/*
 * Updates the saved record and the screen separately: a shallower depth changes only the screen.
 */
#include "game/story/Abyss/报告深度.h"

#include <algorithm>

#include "game/abyss/Abyss.h"
#include "game/state/GameSaveAbyss.h"

namespace Fsm::Abyss {

void 报告深度::OnEnter() {
  Data::GameSave::Abyss::RaiseLevel(深度);
  Screen().SetDepthText(深度);
}

}  // namespace Fsm::Abyss
