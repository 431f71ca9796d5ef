/*
 * Puts a level button's lock state on its icon and Button component and binds its press; a missing
 * icon or Button is passed over silently.
 */
#include "game/windows/SelectLevel.h"

#include <utility>

#include "engine/widgets/Button.h"

namespace UI::Colosseum {

void SelectLevel::SetLock(bool locked) {
  if (lockIcon) lockIcon->SetActive(locked);
  if (auto* button = Owner().GetComponent<engine::Button>()) button->interactable = !locked;
}

void SelectLevel::SetClickEvent(std::function<void()> action) {
  auto* button = Owner().GetComponent<engine::Button>();
  if (!button) return;
  button->RemoveAllListeners();
  button->AddListener(std::move(action));
}

}  // namespace UI::Colosseum
