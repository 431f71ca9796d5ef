#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"

namespace UI {

// An option button of an expedition option window (template "AbyssSpecialButton"): its caption
// and the button the story or the curse step binds.
class AbyssSpecialSelectButton : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> buttonInfoText;
  engine::Ref<engine::Button> selfBtn;
};

}  // namespace UI
