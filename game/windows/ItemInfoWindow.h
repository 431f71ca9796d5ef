#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"
#include "game/data/EnumGroup.h"

namespace UI {

// The popup of a plain item (the expedition's loot and end window): name, picture, quality name in
// its colour with its frame, the count when above 0, and the description.
class ItemInfoWindow : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<engine::TextLabel> itemNameText;
  engine::Ref<engine::TextLabel> itemQualityText;
  engine::Ref<engine::Image> itemBackgroundImage;
  engine::Ref<engine::Image> itemIcon;
  engine::Ref<engine::TextLabel> itemQuantityText;
  engine::Ref<engine::TextLabel> descText;

  // The icon is "UI/Goods/" + the kind's folder + "/" + icon.
  void Set(const std::string& itemName, EnumGroup::ItemType itemType, const std::string& icon, int quality,
           int quantity, const std::string& desc);
  void Set(const std::string& itemName, int quality, int quantity, const std::string& desc);
  void Open();
  void Close();
};

}  // namespace UI
