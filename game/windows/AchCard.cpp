/*
 * Fills the card's description and points; a label that is not bound is passed over.
 */
#include "game/windows/AchCard.h"

#include "engine/core/NumberText.h"

namespace UI {

void AchCard::SetDesc(const std::string& desc) {
  if (descText) descText->text = desc;
}

void AchCard::SetPoint(int points) {
  if (pointText) pointText->text = engine::NumberText::Label(points);
}

}  // namespace UI
