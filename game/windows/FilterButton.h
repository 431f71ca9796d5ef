#pragma once
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Image.h"

namespace UI {

// A tab of the inventory: two looks (selected and not) and the button's picture.
class FilterButton : public engine::Component {
 public:
  engine::Ref<engine::GameObject> active;
  engine::Ref<engine::GameObject> inactivated;
  engine::Ref<engine::Image> buttonImage;

  // Shows `active` and hides `inactivated` when selected, the reverse otherwise; sets the picture.
  void ChangeActive(bool input, std::shared_ptr<const engine::Sprite> btnImage);
};

}  // namespace UI
