#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Battle {
class BattleManager;
}
namespace UI {
class Abyss;
}

// The host of an abyss layer's story, on the story's object ("AbyssFsmPf"): the expedition
// screen, its battle engine and the end callback that starts the next layer, set by the screen.
class AbyssFsmManager : public engine::Component {
 public:
  using 结束 = std::function<void()>;

  engine::Ref<UI::Abyss> abyssManager;
  engine::Ref<Battle::BattleManager> battleManager;
  结束 结束事件;

  // Calls the end callback when one is set.
  void End() const;
};
