/*
 * Controls a log card's message, options and loot icons. Option buttons are hidden and reused
 * through AbyssOptionList, while loot icons are destroyed.
 */
#include "game/abyss/AbyssMsgCard.h"

#include "game/abyss/AbyssOptionList.h"
#include "game/abyss/AbyssSelectButton.h"

namespace UI {

void AbyssMsgCard::OnFirstFrame() {
  if (!talkText) return;
  _tap = talkText->Owner().GetComponent<engine::Typewriter>();
  if (!_tap) return;
  engine::Ref<engine::Typewriter> tap = _tap;
  // Captures a Ref to the typewriter rather than the card, and tests it when the callback runs.
  _tap->onFinished = [tap] {
    if (tap) tap->Skip();
  };
}

void AbyssMsgCard::SetText(const std::string& desc) {
  if (talkText) talkText->text = desc;
  CloseAllButton();
}

engine::Button* AbyssMsgCard::SetButton(int index, const std::string& text) {
  if (!buttonGroup) return nullptr;
  return AbyssOptionList<AbyssSelectButton>::Take(*buttonGroup, index, "AbyssChatButton", text);
}

engine::Button* AbyssMsgCard::SetContinue() {
  // This button sits on the text's own object, outside buttonGroup, so CloseAllButton does not
  // hide it.
  return talkText ? talkText->Owner().GetComponent<engine::Button>() : nullptr;
}

void AbyssMsgCard::CloseAllButton() {
  if (buttonGroup) AbyssOptionList<AbyssSelectButton>::HideAll(*buttonGroup, false);
}

void AbyssMsgCard::PushClear() {
  if (iconGroup) iconGroup->DestroyChildren();
}

}  // namespace UI
