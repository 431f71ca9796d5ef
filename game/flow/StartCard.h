#pragma once
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"

// One talent card of the talent screen (and the card of the talent info window): the talent's name
// and description, its tier picture, a check mark while it is marked, and the button that marks it.
class StartCard : public engine::Behaviour {
 public:
  engine::Ref<engine::TextLabel> nameText;
  engine::Ref<engine::TextLabel> descText;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::GameObject> imageisActive;
  engine::Ref<engine::Button> click;

  // The talent's texts and tier picture (none when the tier has no picture).
  void Show(const std::string& name, const std::string& description, std::shared_ptr<const engine::Sprite> tier);
  // Shows the check mark exactly when `marked`; the object is only switched when it differs.
  void SetMarked(bool marked);
};
