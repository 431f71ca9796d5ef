#pragma once
#include "engine/core/Behaviour.h"

namespace UI::Colosseum {

// The colosseum (斗兽场): for 20 energy the protagonist alone fights a ladder of duels against
// opponents that grow with the level, and is paid by the levels cleared when the run ends.
class ColosseumWindow : public engine::Behaviour {
 public:
  void Open();
  void Close();
};

}  // namespace UI::Colosseum
