#include "game/windows/ColosseumWindow.h"

namespace UI::Colosseum {

void ColosseumWindow::Open() {}

void ColosseumWindow::Close() {}

}  // namespace UI::Colosseum
