/*
 * Shows or hides the avatar through its canvas group, added when missing, so the object itself
 * stays active.
 */
#include "game/ui/TownMapButtonAvatar.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/CanvasGroup.h"

namespace UI {

void TownMapButtonAvatar::Display(bool shown) {
  auto& group = Owner().GetOrAddComponent<engine::CanvasGroup>();
  group.alpha = shown ? 1.0f : 0.0f;
  group.interactable = shown;
  group.blocksRaycasts = shown;
}

}  // namespace UI
