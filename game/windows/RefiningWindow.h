#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/widgets/TextLabel.h"

namespace UI::Refining {

// The smithy (铁匠铺): one unequipped piece in the equipment slot is fed loot for progress towards
// its next refining star; a full bar turns the button into a paid upgrade.
class RefiningWindow : public engine::Behaviour {
 public:
  // The player's money, written by the status refresh.
  engine::Ref<engine::TextLabel> goldText;

  void Open();
  void Close();
};

}  // namespace UI::Refining
