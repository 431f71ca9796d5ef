/*
 * Opens like a standard window but closes with its own steps, which do not ask whether it is
 * showing.
 */
#include "game/ui/EndInfoWindow.h"

#include "game/ui/WindowForms.h"

namespace UI {

void EndInfoWindow::Open() { WindowForms::OpenStandard(Owner(), overLayer.Get()); }

void EndInfoWindow::Close() {
  // Input is cut before the closing states play, so no press lands on a window that is going away.
  WindowForms::TakeInput(Owner(), false);
  if (overLayer) {
    WindowForms::TakeInput(*overLayer, false);
    WindowForms::Play(*overLayer, "FadeOut");
  }
  WindowForms::Play(Owner(), "Close");
}

}  // namespace UI
