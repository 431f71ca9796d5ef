/*
 * Fills an offer card's labels from the card's own fields and switches its two buttons together;
 * SetText reads Quantity and Price, so set those first.
 */
#include "game/windows/ShopCard.h"

#include "engine/core/NumberText.h"

namespace UI {

void ShopCard::SetText(const std::string& setname) {
  Name = setname;
  if (ItemNameText) ItemNameText->text = setname;
  if (ItemQuantityText) ItemQuantityText->text = engine::NumberText::Label(Quantity);
  if (ItemPriceText) ItemPriceText->text = engine::NumberText::Label(Price);
}

void ShopCard::SetButtonActive(bool input) {
  if (button) button->interactable = input;
  if (myselfButton) myselfButton->interactable = input;
}

}  // namespace UI
