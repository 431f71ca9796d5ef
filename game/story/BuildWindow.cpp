/*
 * Runs a dialogue window by handing text and buttons to DialogueParts and the opening and closing
 * to WindowForms. Its own part is following the typewriter, whose two callbacks keep _playEnd up
 * to date.
 */
#include "game/story/BuildWindow.h"

#include "engine/widgets/Typewriter.h"
#include "game/story/DialogueParts.h"
#include "game/ui/WindowForms.h"

BuildWindow::~BuildWindow() {
  // The callbacks capture `this`, so they must be taken back before the window goes. _tap is a raw
  // pointer to a component on infoText's object, hence the test of infoText as well.
  if (_tap && infoText) {
    _tap->onStarted = nullptr;
    _tap->onFinished = nullptr;
  }
}

void BuildWindow::OnFirstFrame() {
  if (!infoText) return;
  _tap = infoText->Owner().GetComponent<engine::Typewriter>();
  if (!_tap) return;
  _tap->onStarted = [this] { _playEnd = false; };
  _tap->onFinished = [this] { _playEnd = true; };
}

void BuildWindow::SetTitle(const std::string& title) {
  if (nameText) nameText->text = title;
}

void BuildWindow::SetText(const std::string& desc) {
  DialogueParts::ShowText(infoText.Get(), btnList.Get(), desc);
}

UI::TownSelectButton& BuildWindow::SetButton(int index, int quantity, const std::string& text) {
  return DialogueParts::Set(*btnList, index, quantity, text);
}

void BuildWindow::Open() { UI::WindowForms::OpenStandard(Owner(), overLayer.Get()); }

void BuildWindow::Close() { UI::WindowForms::CloseStandard(Owner(), overLayer.Get()); }

void BuildWindow::SkipPlay() {
  if (_tap) _tap->Skip();
  // Set here too, so that a window without a typewriter also ends up as finished.
  _playEnd = true;
}
