#include "game/windows/RefiningWindow.h"

namespace UI::Refining {

void RefiningWindow::Open() {}

void RefiningWindow::Close() {}

}  // namespace UI::Refining
