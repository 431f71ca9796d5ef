/*
 * Both calls go through WindowForms, which gets the window's own object and its dimming layer.
 */
#include "game/abyss/AbyssBackWindow.h"

#include "game/ui/WindowForms.h"

namespace UI {

void AbyssBackWindow::Open() { WindowForms::OpenStandard(Owner(), overLayer.Get()); }

void AbyssBackWindow::Close() { WindowForms::CloseStandard(Owner(), overLayer.Get()); }

}  // namespace UI
