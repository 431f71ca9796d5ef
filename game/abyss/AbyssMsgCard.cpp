#include "game/abyss/AbyssMsgCard.h"

namespace UI {

void AbyssMsgCard::OnFirstFrame() {
  if (!talkText) return;
  _tap = talkText->Owner().GetComponent<engine::Typewriter>();
  if (!_tap) return;
  engine::Ref<engine::Typewriter> tap = _tap;
  _tap->onFinished = [tap] {
    if (tap) tap->Skip();
  };
}

void AbyssMsgCard::SetText(const std::string& desc) {
  if (talkText) talkText->text = desc;
  CloseAllButton();
}

void AbyssMsgCard::CloseAllButton() {
  if (!buttonGroup) return;
  for (std::size_t i = 0; i < buttonGroup->ChildCount(); ++i) buttonGroup->Child(i)->SetActive(false);
}

void AbyssMsgCard::PushClear() {
  if (iconGroup) iconGroup->DestroyChildren();
}

}  // namespace UI
