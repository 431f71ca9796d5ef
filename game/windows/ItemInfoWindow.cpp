/*
 * Fills the popup from plain values, leaving out missing widgets. The longer Set adds the picture
 * and hands the rest to the shorter one, which leaves the current icon as it is.
 */
#include "game/windows/ItemInfoWindow.h"

#include <string>

#include "game/data/GlobalData.h"
#include "game/ui/WindowForms.h"
#include "game/windows/QualityText.h"

namespace UI {

void ItemInfoWindow::Set(const std::string& itemName, EnumGroup::ItemType itemType, const std::string& icon,
                         int quality, int quantity, const std::string& desc) {
  if (itemIcon) itemIcon->SetSprite(Data::GlobalData::GoodsIcon(itemType, icon));
  Set(itemName, quality, quantity, desc);
}

void ItemInfoWindow::Set(const std::string& itemName, int quality, int quantity, const std::string& desc) {
  if (itemNameText) itemNameText->text = itemName;
  QualityText::Put(itemQualityText.Get(), quality);
  QualityText::PutFrame(itemBackgroundImage.Get(), quality);
  if (itemQuantityText) {
    // The label's whole object is switched, so a count of 0 or less shows nothing, while 3 shows
    // "3".
    itemQuantityText->Owner().SetActive(quantity > 0);
    if (quantity > 0) itemQuantityText->text = std::to_string(quantity);
  }
  if (descText) descText->text = desc;
}

void ItemInfoWindow::Open() { WindowForms::OpenStandard(Owner(), overLayer.Get()); }

void ItemInfoWindow::Close() { WindowForms::CloseStandard(Owner(), overLayer.Get()); }

}  // namespace UI
