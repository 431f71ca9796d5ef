/*
 * Touches only the save; the screen's current layer stays as it was.
 */
#include "game/story/Abyss/更新最大层数.h"

#include "game/state/GameSaveAbyss.h"

namespace Fsm::Abyss {

void 更新最大层数::OnEnter() {
  Data::GameSave::Abyss::RaiseLayer(层数);
}

}  // namespace Fsm::Abyss
