#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"

namespace UI {

// A talent of the run as the party window lists it: name, description, tier picture and a mark
// while the talent is active.
class TalentCard : public engine::Behaviour {
 public:
  engine::Ref<engine::TextLabel> nameText;
  engine::Ref<engine::TextLabel> descText;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::GameObject> imageIsActive;
  engine::Ref<engine::Button> click;

  // The tier picture comes from the preloaded talent tier sprites; a tier without one (tier 5) is
  // loaded by its path "UI/Talent/{tier}" (no sprite when that picture is missing).
  void Set(const std::string& name, const std::string& description, int tier);
  // Shows or hides the mark, switching only when it differs.
  void SetActive(bool active);
};

}  // namespace UI
