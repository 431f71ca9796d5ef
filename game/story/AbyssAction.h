#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/fsm/Action.h"
#include "engine/fsm/Sender.h"

class AbyssFsmManager;
namespace Battle {
class BattleManager;
}
namespace UI {
class Abyss;
}

// Base of the abyss's story actions: the host on the story's object, the expedition screen it was
// given and that screen's battle engine, looked up each time. A story run without them stops with
// an error naming what is missing. It also holds what the actions' buttons share: one curse step,
// the click sound, and press handlers that answer one press.
class AbyssAction : public engine::fsm::Action {
 protected:
  using Press = std::function<void()>;

  // The screen's curse step (its first half, then its second), when the screen still exists.
  static void CurseStep(const engine::Ref<UI::Abyss>& screen);
  static void ClickSound();
  // A press handler over `answered`, shared by the buttons of one entry: the first press while the
  // entry of `current` is the machine's current one runs `act`; every later press of any of them,
  // or one after the story moved on, does nothing.
  static Press OnePress(std::shared_ptr<bool> answered, engine::fsm::Sender current, Press act);

  AbyssFsmManager& AbyssHost() const;
  UI::Abyss& Screen() const;
  // The screen's battle engine, or the host's when the screen has none.
  Battle::BattleManager& BattleEngine() const;
};
