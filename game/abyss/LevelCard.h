#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"

namespace UI {

// One layer's card in the town's layer picker (template "LevelCard"): caption, name, the deepest
// depth over the layer's depth, its start button, picture and lock overlay.
class LevelCard : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> levelText;
  engine::Ref<engine::TextLabel> levelName;
  engine::Ref<engine::TextLabel> depthText;
  engine::Ref<engine::Button> next;
  engine::Ref<engine::Image> background;
  engine::Ref<engine::GameObject> lockTransform;
  int Layer = 0;

  // Shows or hides the lock overlay.
  void SetLock(bool locked);
};

}  // namespace UI
