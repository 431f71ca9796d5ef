#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"

namespace UI {

// The ending notice: a title, a text and one button over a dimming layer; its texts are set where
// the scene is built. Nothing in the game opens it yet; going on from it opens the ending window.
class EndInfoWindow : public engine::Behaviour {
 public:
  engine::Ref<engine::TextLabel> nameText;
  engine::Ref<engine::TextLabel> infoText;
  engine::Ref<engine::Button> button1;
  engine::Ref<engine::TextLabel> button1infoText;
  engine::Ref<engine::GameObject> overLayer;

  void Open();
  // Stops input and plays the closing states on the layer and the window, whether or not they are
  // showing.
  void Close();
};

}  // namespace UI
