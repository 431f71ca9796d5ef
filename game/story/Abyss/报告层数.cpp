/*
 * Updates two places with one number: the save's record and the screen's current layer.
 */
#include "game/story/Abyss/报告层数.h"

#include "game/abyss/Abyss.h"
#include "game/state/GameSaveAbyss.h"

namespace Fsm::Abyss {

void 报告层数::OnEnter() {
  Data::GameSave::Abyss::RaiseLayer(层数);
  Screen().SetLevelText(层数);
}

}  // namespace Fsm::Abyss
