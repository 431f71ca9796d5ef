/*
 * Shows the day's text through a typewriter and tracks in one flag whether the typing is over.
 * Each path to the typewriter goes through Tap(), which binds it on first use, so text may be
 * shown before the first frame.
 */
#include "game/ui/DayWindow.h"

#include "game/ui/WindowForms.h"

namespace UI {

// The handlers capture this window, and the typewriter sits on the label's object, so they are
// cleared in case it outlives the window.
DayWindow::~DayWindow() {
  if (!_tap) return;
  _tap->onStarted = nullptr;
  _tap->onFinished = nullptr;
}

void DayWindow::OnFirstFrame() { Tap(); }

engine::Typewriter* DayWindow::Tap() {
  // Binds once and keeps the result; while no typewriter is found, each call looks again.
  if (!_tap && infoText) {
    _tap = infoText->Owner().GetComponent<engine::Typewriter>();
    if (_tap) {
      _tap->onStarted = [this] { _playEnd = false; };
      _tap->onFinished = [this] { _playEnd = true; };
    }
  }
  return _tap.Get();
}

void DayWindow::ShowInfo(const std::string& text) {
  // Without a typewriter the text appears whole and the flag stays as it was, true from the start.
  if (engine::Typewriter* tap = Tap())
    tap->Show(text);
  else if (infoText)
    infoText->text = text;
}

void DayWindow::SkipPlay() {
  if (engine::Typewriter* tap = Tap()) tap->Skip();
  // Set here as well, so the window counts as finished even when it has no typewriter.
  _playEnd = true;
}

void DayWindow::OnlyContinue() {
  if (button1go) button1go->SetActive(false);
  if (button2go) button2go->SetActive(false);
  if (button1) button1->Owner().SetActive(true);
  if (button2) button2->Owner().SetActive(false);
  if (button1infoText) button1infoText->text = "点击继续";
}

void DayWindow::Open() { WindowForms::OpenStandard(Owner(), overLayer.Get()); }

void DayWindow::Close() { WindowForms::CloseStandard(Owner(), overLayer.Get()); }

}  // namespace UI
