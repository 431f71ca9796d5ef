/*
 * Gives the abyss's story actions their way to the running expedition: a lookup starts at the host
 * component, goes on to its screen and from there to the battle engine, and throws at the first
 * link that is missing. The static helpers serve option buttons and need no host.
 */
#include "game/story/AbyssAction.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/abyss/Abyss.h"
#include "game/flow/AudioManager.h"
#include "game/state/GameSaveAbyss.h"
#include "game/story/AbyssFsmManager.h"

void AbyssAction::CurseStep(const engine::Ref<UI::Abyss>& screen) {
  if (!screen) return;
  screen->CvOrDeadFirstCalc();
  screen->CvOrDeadLastCalc();
}

void AbyssAction::ClickSound() { AudioManager::ClickAudio(); }

AbyssAction::Press AbyssAction::OnePress(std::shared_ptr<bool> answered, engine::fsm::Sender current, Press act) {
  return [answered = std::move(answered), current = std::move(current), act = std::move(act)] {
    // The flag is set before `act` runs, so a press arriving while `act` is still at work is
    // already refused.
    if (*answered || !current.StillCurrent()) return;
    *answered = true;
    act();
  };
}

AbyssFsmManager& AbyssAction::AbyssHost() const {
  auto* host = Host<AbyssFsmManager>();
  if (!host) throw std::runtime_error("the story's object has no AbyssFsmManager");
  return *host;
}

UI::Abyss& AbyssAction::Screen() const {
  UI::Abyss* screen = AbyssHost().abyssManager.Get();
  if (!screen) throw std::runtime_error("the story's host has no expedition screen");
  return *screen;
}

Battle::BattleManager& AbyssAction::BattleEngine() const {
  Battle::BattleManager* battle = Screen().battleManager.Get();
  // The host's own engine is tried only after Screen() has succeeded; without a screen this throws
  // first.
  if (!battle) battle = AbyssHost().battleManager.Get();
  if (!battle) throw std::runtime_error("the story's expedition screen has no battle engine");
  return *battle;
}
