/*
 * Fills an item card's picture, stars and name in two forms, passing over unbound parts.
 */
#include "game/windows/BackpackCard.h"

namespace UI {

void BackpackCard::Refuse(const std::string& itemName, const std::string& itemImage, int quality) {
  if (icon) {
    // Quantity is read from the card, not passed in, so it must be set before this call. At 0 no
    // count is given to the icon.
    if (Quantity > 0)
      icon->PutNew(itemImage, quality, Quantity);
    else
      icon->PutNew(itemImage, quality);
    icon->SetStar(0);
  }
  if (ItemNameText) ItemNameText->text = itemName;
}

void BackpackCard::Refuse(const std::string& itemName, const std::string& itemImage, int quality, int star) {
  if (icon) {
    icon->PutNew(itemImage, quality);
    icon->SetStar(star);
  }
  if (ItemNameText) ItemNameText->text = itemName;
}

void BackpackCard::SetLost(bool input) {
  if (lostItem) lostItem->SetActive(input);
}

void BackpackCard::SetQuality(int quality) {
  if (icon) icon->SetQuality(quality);
}

}  // namespace UI
