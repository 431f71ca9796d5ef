/*
 * Switches a card's lock overlay, if it has one.
 */
#include "game/abyss/LevelCard.h"

namespace UI {

void LevelCard::SetLock(bool locked) {
  if (lockTransform) lockTransform->SetActive(locked);
}

}  // namespace UI
