/*
 * Opens and closes the give-up question. Confirm starts the close before it drops the save, and
 * without a game manager it only closes.
 */
#include "game/ui/RestartWindow.h"

#include "game/flow/GameManager.h"
#include "game/ui/WindowForms.h"

namespace UI {

void RestartWindow::Open() { WindowForms::OpenStandard(Owner(), overLayer.Get()); }

void RestartWindow::Close() { WindowForms::CloseStandard(Owner(), overLayer.Get()); }

void RestartWindow::Confirm() {
  Close();
  if (gameManager) gameManager->DropSave();
}

}  // namespace UI
