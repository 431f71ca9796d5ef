#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"

namespace UI {

// One option button of a town dialogue (template "TownChatButton"): its caption, the badge that
// shows an energy cost with its label, and the button itself. The dialogue windows fill it.
class TownSelectButton : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> buttonInfoText;
  engine::Ref<engine::GameObject> buttonPower;
  engine::Ref<engine::TextLabel> buttonPowerText;
  engine::Ref<engine::Button> selfBtn;
};

}  // namespace UI
