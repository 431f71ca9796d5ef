#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/TextLabel.h"

namespace UI::Colosseum {

// One button of the colosseum's level choice, on the button's own object: its caption, its lock
// icon and the level it starts a run at (层数, set in the scene).
class SelectLevel : public engine::Behaviour {
 public:
  engine::Ref<engine::TextLabel> infoText;
  engine::Ref<engine::GameObject> lockIcon;
  int 层数 = 1;

  // The lock icon shows exactly when locked; the button takes presses exactly when not.
  void SetLock(bool locked);
  // The button's press runs this action and nothing else.
  void SetClickEvent(std::function<void()> action);
};

}  // namespace UI::Colosseum
