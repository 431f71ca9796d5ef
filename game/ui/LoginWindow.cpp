/*
 * Fades the login screen in and out and swaps its two backgrounds.
 */
#include "game/ui/LoginWindow.h"

#include "game/ui/WindowForms.h"

namespace UI {

void LoginWindow::Open() { WindowForms::OpenSelfFading(Owner()); }

void LoginWindow::Close() { WindowForms::CloseSelfFading(Owner()); }

void LoginWindow::ChangeBackground(bool old) {
  if (oldBackground && oldBackground->ActiveSelf() != old) oldBackground->SetActive(old);
  // The new background must be the opposite of old, so equal values mean it needs switching.
  if (newBackground && newBackground->ActiveSelf() == old) newBackground->SetActive(!old);
}

}  // namespace UI
