/*
 * Shows a toast and counts it down in frames. The Open overloads all go through Show, which takes
 * a null pointer for an absent line; OnFrame then counts down and calls Close, which may also be
 * called earlier.
 */
#include "game/ui/MsgDialog.h"

#include "game/ui/WindowForms.h"

namespace UI {

void MsgDialog::Open(const std::string& text) { Show(text, nullptr, nullptr); }

void MsgDialog::Open(const std::string& text, const std::string& text2) { Show(text, &text2, nullptr); }

void MsgDialog::Open(const std::string& text, const std::string& text2, const std::string& text3) {
  Show(text, &text2, &text3);
}

void MsgDialog::Show(const std::string& text, const std::string* text2, const std::string* text3) {
  if (msgText0) msgText0->text = text;
  SetLine(msgText1, text2);
  SetLine(msgText2, text3);
  Owner().SetActive(true);
  WindowForms::OpenToast(Owner(), overLayer.Get());
  _last = LastMax;
}

void MsgDialog::SetLine(const engine::Ref<engine::TextLabel>& line, const std::string* text) {
  if (!line) return;
  if (text) line->text = *text;
  // A null text hides the line's object, so a shorter toast does not show lines left by a longer
  // one.
  line->Owner().SetActive(text != nullptr);
}

void MsgDialog::Close() {
  // Stops the countdown, so after an early close OnFrame does not close the toast again.
  _last = 0;
  WindowForms::CloseToast(Owner(), overLayer.Get());
  SetLine(msgText1, nullptr);
  SetLine(msgText2, nullptr);
}

void MsgDialog::OnFrame(float) {
  if (_last <= 0) return;
  if (--_last == 0) Close();
}

}  // namespace UI
