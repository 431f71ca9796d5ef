/*
 * Keeps listeners under ids and calls them in the order they were added. A pointer click must pass
 * IsInteractable first, while Click skips that test.
 */
#include "engine/widgets/Button.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/widgets/CanvasGroup.h"

namespace engine {

std::uint64_t Button::AddListener(Listener listener) {
  listeners_.emplace_back(nextId_, std::move(listener));
  // Ids count up from 1 and are not handed out again, so a stale id can't remove a later listener.
  return nextId_++;
}

void Button::RemoveListener(std::uint64_t id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; }),
                   listeners_.end());
}

void Button::RemoveAllListeners() { listeners_.clear(); }

bool Button::IsInteractable() const {
  if (!interactable || !enabled || !Owner().ActiveInHierarchy()) return false;
  // Starts at the button's own object, so a canvas group beside the button blocks it too.
  for (const GameObject* o = &Owner(); o; o = o->Parent())
    for (const auto& c : o->Components())
      if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && !g->interactable) return false;
  return true;
}

void Button::Click() {
  // Listeners may add or remove listeners, or destroy the button: call a copy.
  auto copy = listeners_;
  for (auto& [id, fn] : copy)
    if (fn) fn();
}

void Button::OnPointerClick() {
  if (IsInteractable()) Click();
}

}  // namespace engine
