/*
 * Opens and closes the talent window with its dimming layer; neither method sets its content.
 */
#include "game/ui/TalentInfoWindow.h"

#include "game/ui/WindowForms.h"

namespace UI {

void TalentInfoWindow::Open() { WindowForms::OpenStandard(Owner(), overLayer.Get()); }

void TalentInfoWindow::Close() { WindowForms::CloseStandard(Owner(), overLayer.Get()); }

}  // namespace UI
