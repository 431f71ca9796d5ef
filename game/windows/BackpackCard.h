#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"
#include "game/data/EnumGroup.h"
#include "game/ui/ItemIcon.h"

namespace UI {

// An item card of an inventory grid (template "BackpackCard"): the name, the small icon, a mark
// for an item that will be lost, and what the list that made it put there for its click handler.
class BackpackCard : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> ItemNameText;
  engine::Ref<engine::Button> iButton;
  engine::Ref<ItemIcon> icon;
  engine::Ref<engine::GameObject> lostItem;

  // A stackable item (false for equipment).
  bool IsItem = true;
  EnumGroup::ItemType ItemType = EnumGroup::ItemType::未定义;
  // The table id.
  int ID = -1;
  // The entry's position in the inventory list that made the card.
  int Index = -1;
  int Quantity = 0;

  // A stackable item: picture with its quality frame, the count when above 0, no stars, the name.
  // A quality without a frame throws std::out_of_range.
  void Refuse(const std::string& itemName, const std::string& itemImage, int quality);
  // Equipment: picture with its quality frame, no count, `star` refining stars, the name.
  void Refuse(const std::string& itemName, const std::string& itemImage, int quality, int star);
  void SetLost(bool input);
  // Writes the number into the icon's count label.
  void SetQuality(int quality);
};

}  // namespace UI
