#include "game/ui/RestartWindow.h"

#include "game/ui/WindowForms.h"

namespace UI {

void RestartWindow::Open() { WindowForms::OpenStandard(Owner(), overLayer.Get()); }

void RestartWindow::Close() { WindowForms::CloseStandard(Owner(), overLayer.Get()); }

}  // namespace UI
