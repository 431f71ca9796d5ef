/*
 * Gathers the level buttons from the children of buttonList; Init binds their presses, while Open
 * shows the window and then sets the locks through Window.
 */
#include "game/windows/SelectLevelWindow.h"

#include "game/state/GameSaveTown.h"
#include "game/ui/WindowForms.h"
#include "game/windows/ColosseumWindow.h"

namespace UI::Colosseum {

void SelectLevelWindow::FindButtons() {
  _selectLevels.clear();
  if (!buttonList) return;
  for (std::size_t i = 0; i < buttonList->ChildCount(); ++i)
    if (auto* level = buttonList->Child(i)->GetComponent<SelectLevel>()) _selectLevels.emplace_back(level);
}

void SelectLevelWindow::Init() {
  FindButtons();
  for (const auto& level : _selectLevels) {
    engine::Ref<ColosseumWindow> window = colosseumWindow;
    // The level is copied here, so a 层数 changed later reaches the press only when Init runs again.
    const int start = level->层数;
    level->SetClickEvent([window, start] {
      if (window) window->ChangeLevel(start);
    });
  }
}

void SelectLevelWindow::Window() {
  FindButtons();
  // Strictly above: with ColosseumLevel 3, level 3 stays open and level 4 is locked.
  for (const auto& level : _selectLevels) level->SetLock(level->层数 > Data::GameSave::Town::ColosseumLevel);
}

void SelectLevelWindow::Open() {
  WindowForms::OpenFadingWithLayer(Owner(), overLayer.Get());
  Window();
}

void SelectLevelWindow::Close() { WindowForms::CloseFadingWithLayer(Owner(), overLayer.Get()); }

}  // namespace UI::Colosseum
