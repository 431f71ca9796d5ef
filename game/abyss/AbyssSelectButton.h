#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"

namespace UI {

// An option button of an expedition dialogue card (template "AbyssChatButton"): its caption and
// the button the story binds.
class AbyssSelectButton : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> buttonInfoText;
  engine::Ref<engine::Button> selfBtn;
};

}  // namespace UI
