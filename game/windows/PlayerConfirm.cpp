/*
 * Fills and opens a popup for one stackable item with a single button. The three setters differ
 * only in the icon folder they pass to Put, which writes icon, name and description. The button is
 * left out of that path, so its text and visibility have to be set separately through
 * SetButtonText and IsUse.
 */
#include "game/windows/PlayerConfirm.h"

#include "game/ui/WindowForms.h"

namespace UI {

void PlayerConfirm::SetItem(const std::string& itemName, const std::string& iconPath, int quality, int quantity,
                            const std::string& desc) {
  Put("UI/Goods/guwu/", itemName, iconPath, quality, quantity, desc);
}

void PlayerConfirm::SetFood(const std::string& itemName, const std::string& iconPath, int quality, int quantity,
                            const std::string& desc) {
  Put("UI/Goods/foods/", itemName, iconPath, quality, quantity, desc);
}

void PlayerConfirm::SetGift(const std::string& itemName, const std::string& iconPath, int quality, int quantity,
                            const std::string& desc) {
  Put("UI/Goods/gift/", itemName, iconPath, quality, quantity, desc);
}

// The icon goes first, so when PutNew throws, the name and description keep their earlier text.
// Unbound widgets are skipped.
void PlayerConfirm::Put(const std::string& folder, const std::string& itemName, const std::string& iconPath,
                        int quality, int quantity, const std::string& desc) {
  if (icon) {
    icon->PutNew(folder + iconPath, quality, quantity);
    icon->SetStar(0);
  }
  if (itemNameText) itemNameText->text = itemName;
  if (descText) descText->text = desc;
}

void PlayerConfirm::SetButtonText(const std::string& desc) {
  if (buttonText) buttonText->text = desc;
}

void PlayerConfirm::IsUse(bool input) {
  if (button) button->Owner().SetActive(input);
}

void PlayerConfirm::Open() { WindowForms::OpenStandard(Owner(), overLayer.Get()); }

void PlayerConfirm::Close() { WindowForms::CloseStandard(Owner(), overLayer.Get()); }

}  // namespace UI
