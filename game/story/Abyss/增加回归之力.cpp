/*
 * Raises the return power kept on the screen, then pushes the same amount as a line.
 */
#include "game/story/Abyss/增加回归之力.h"

#include "game/abyss/Abyss.h"
#include "game/state/IntRange.h"

namespace Fsm::Abyss {

void 增加回归之力::OnEnter() {
  UI::Abyss& screen = Screen();
  screen.goPowerGet = Data::IntRange::Add(screen.goPowerGet, 数值);
  screen.PushGoPower(数值);
}

}  // namespace Fsm::Abyss
