/*
 * Writes a stack's name, quantity and tick mark into the card's widgets, skipping those not set;
 * Refuse reads Quantity, so that field must be assigned before the call.
 */
#include "game/windows/OfficeCard.h"

#include "engine/core/NumberText.h"

namespace UI {

void OfficeCard::Refuse(const std::string& name) {
  SetName(name);
  SetQuantity(engine::NumberText::Label(Quantity));
}

void OfficeCard::SetName(const std::string& itemName) {
  if (ItemNameText) ItemNameText->text = itemName;
}

void OfficeCard::SetQuantity(const std::string& quantity) {
  if (ItemQuantityText) ItemQuantityText->text = quantity;
}

void OfficeCard::SetSelect(bool selected) {
  if (isSelectImage) isSelectImage->SetActive(selected);
}

}  // namespace UI
