#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"

namespace UI {

// An offer card of the town shops (template "ShopCard"): name, quality frame, icon, quantity and
// price labels, the buy button and the card's own surface, which presses the same as the button.
class ShopCard : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> ItemNameText;
  engine::Ref<engine::Image> ItemBackgroundImage;
  engine::Ref<engine::Image> ItemImage;
  engine::Ref<engine::TextLabel> ItemQuantityText;
  engine::Ref<engine::TextLabel> ItemPriceText;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Button> myselfButton;

  int ID = -1;
  std::string Name;
  // The offer's position in the shop's list.
  int Index = -1;
  int Quantity = 0;
  int Price = 0;
  int Quality = 0;

  // Name = setname; the labels show the name, Quantity and Price.
  void SetText(const std::string& setname);
  // Whether the buy button and the card's surface take input.
  void SetButtonActive(bool input);
};

}  // namespace UI
