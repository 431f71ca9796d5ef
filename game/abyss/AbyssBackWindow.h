#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace UI {

// The forced return's confirmation over the expedition: a warning that low-quality loot may be
// lost, and the confirm and cancel buttons bound in the scene. A standard window over a dimming
// layer.
class AbyssBackWindow : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> overLayer;

  void Open();
  void Close();
};

}  // namespace UI
