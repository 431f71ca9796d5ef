#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Image.h"

namespace UI {

// A portrait on a district's map button (template "townAvatar"): someone the district's stories
// let the player meet today.
class TownMapButtonAvatar : public engine::Behaviour {
 public:
  static constexpr const char* Template = "townAvatar";

  engine::Ref<engine::Image> avatar;

  // Opaque and taking presses, or transparent and letting them through.
  void Display(bool shown);
};

}  // namespace UI
