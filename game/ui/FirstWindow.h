#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/Typewriter.h"
#include "game/flow/GameManager.h"

namespace UI {

// The intro after the talents are confirmed: the story's opening typed out on the game clock, a tip
// inviting the next tap once it is shown whole. A tap while it types shows it whole; the tap after
// that ends the intro and leads into the town. A fading window over a dimming layer.
class FirstWindow : public engine::Behaviour {
 public:
  static const std::string IntroText;

  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<engine::TextLabel> text;  // typed by the typewriter beside it
  engine::Ref<engine::GameObject> tip;
  engine::Ref<GameManager> gameManager;
  int index = 0;  // the page: 0 before the text, 1 once it has been shown

  void OnFirstFrame() override;
  void Open();
  // The window's tap.
  void NextDesc();
  void Close();
  bool GetPlayEnd() const { return _playEnd; }

 private:
  // The typewriter of `text`, its events bound on first use.
  engine::Typewriter* Tap();

  engine::Ref<engine::Typewriter> _tap;
  bool _playEnd = true;
};

}  // namespace UI
