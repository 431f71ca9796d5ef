#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"

namespace UI {

// A stack card with a tick mark (template "OfficeCard"): a stack the player can choose in a
// selling or giving list, with its icon over the quality frame, its name and its quantity.
class OfficeCard : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> ItemNameText;
  engine::Ref<engine::Image> ItemBackgroundImage;
  engine::Ref<engine::Image> ItemImage;
  engine::Ref<engine::TextLabel> ItemQuantityText;
  engine::Ref<engine::Button> Btn;
  engine::Ref<engine::GameObject> isSelectImage;

  // Nothing sets it.
  bool IsEquip = false;
  int ID = -1;
  int Quantity = 0;
  int Price = 0;

  // The name label, and the quantity label from Quantity.
  void Refuse(const std::string& name);
  void SetName(const std::string& itemName);
  // The quantity label as given (empty text for none).
  void SetQuantity(const std::string& quantity);
  void SetSelect(bool selected);
};

}  // namespace UI
