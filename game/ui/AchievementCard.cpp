/*
 * Fills in the card, skipping a label or mark that is not bound.
 */
#include "game/ui/AchievementCard.h"

namespace UI {

void AchievementCard::SetSuccess(bool gained) {
  if (success) success->SetActive(gained);
}

void AchievementCard::SetName(const std::string& name) {
  if (nameText) nameText->text = name;
}

}  // namespace UI
