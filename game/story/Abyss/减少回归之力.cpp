/*
 * Lowers the return power held on the screen, then pushes the negated amount for display.
 */
#include "game/story/Abyss/减少回归之力.h"

#include <algorithm>

#include "game/abyss/Abyss.h"
#include "game/state/IntRange.h"

namespace Fsm::Abyss {

void 减少回归之力::OnEnter() {
  UI::Abyss& screen = Screen();
  // The floor applies only to the stored value: from 5, taking 8 stores 0 while the line still
  // shows -8.
  screen.goPowerGet = std::max(0, Data::IntRange::Sub(screen.goPowerGet, 数值));
  screen.PushGoPower(Data::IntRange::Sub(0, 数值));
}

}  // namespace Fsm::Abyss
