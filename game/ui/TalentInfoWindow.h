#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/TextLabel.h"
#include "game/flow/StartCard.h"

namespace UI {

// A talent shown large with a longer description; a standard window over a dimming layer.
class TalentInfoWindow : public engine::Behaviour {
 public:
  engine::Ref<StartCard> nowCard;
  engine::Ref<engine::TextLabel> desc;
  engine::Ref<engine::GameObject> overLayer;

  void Open();
  void Close();
};

}  // namespace UI
