/*
 * Runs the intro as a small state machine on index and _playEnd. Open resets the page and calls
 * NextDesc itself to start the typing, and the player's taps then go through the same method. The
 * typewriter's two callbacks flip _playEnd, which decides whether a tap skips the typing or moves
 * on.
 */
#include "game/ui/FirstWindow.h"

#include "game/flow/GameManager.h"
#include "game/ui/WindowForms.h"

namespace UI {

const std::string FirstWindow::IntroText =
    "你出生在奈落深渊边缘的一座边境小镇。小镇的人们世代守着这道深不见底的裂谷，靠从深渊里带回的东西过活。\n\n"
    "传说深渊的尽头藏着一个秘密，那里也许有你失去的一切，也藏着这座小镇的命运。\n\n"
    "梦里总有一个声音在呼唤：“星云，救救这座小镇吧——再过几十天，深渊就会将它吞没。”\n\n"
    "你又一次从这个反复出现的梦里醒来，窗外天色未明。你想起了多年前走进深渊、再也没有回来的父母。";

void FirstWindow::OnFirstFrame() { Tap(); }

engine::Typewriter* FirstWindow::Tap() {
  // The callbacks are attached a single time; without a label there is no typewriter and the
  // result is null.
  if (_tap || !text) return _tap.Get();
  _tap = &text->Owner().GetOrAddComponent<engine::Typewriter>();
  _tap->onFinished = [this] {
    _playEnd = true;
    if (tip) tip->SetActive(true);
  };
  _tap->onStarted = [this] {
    _playEnd = false;
    if (tip) tip->SetActive(false);
  };
  return _tap.Get();
}

void FirstWindow::Open() {
  index = 0;
  WindowForms::OpenFadingWithLayer(Owner(), overLayer.Get());
  NextDesc();
}

void FirstWindow::NextDesc() {
  engine::Typewriter* tap = Tap();
  if (!_playEnd) {
    if (tap) tap->Skip();
    return;
  }
  if (index == 0) {
    index = 1;
    if (tap) tap->Show(IntroText);
    else if (text) text->text = IntroText;
    return;
  }
  if (text) text->text.clear();
  if (gameManager) gameManager->EndFirstWindow();
  Close();
}

void FirstWindow::Close() { WindowForms::CloseFadingWithLayer(Owner(), overLayer.Get()); }

}  // namespace UI
