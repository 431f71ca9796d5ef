#include "game/ui/LoginWindow.h"

#include "game/ui/WindowForms.h"

namespace UI {

void LoginWindow::Open() { WindowForms::OpenSelfFading(Owner()); }

void LoginWindow::Close() { WindowForms::CloseSelfFading(Owner()); }

}  // namespace UI
