#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/EquipSave.h"
#include "game/state/StackSave.h"
#include "game/ui/ItemIcon.h"

namespace UI::Refining {

// One of the smithy's two slots: the piece being refined (by its position in the player's
// equipment list) or the material fed to it (a chosen count of the stack at a position of the
// material list). The icon shows what it holds and is hidden while it is empty.
class ItemSlot : public engine::Component {
 public:
  engine::Ref<ItemIcon> icon;
  // The position in the player's equipment or material list; -1 while empty.
  int index = -1;
  // Materials put in.
  int count = 0;
  // The material's id; -1 once emptied as a material slot.
  int id = -1;
  bool isItem = false;

  // Holds the piece at list position idx (its icon with frame and stars), or empties the slot
  // without one.
  void IsEquip(const Data::ItemData::EquipSave* input, int idx);
  // Holds the stack's id and quantity from list position itemIndex (icon with frame and count), or
  // empties the slot without one.
  void IsItem(const Data::ItemData::ItemSave* input, int itemIndex);
  // The icon's press runs only this action.
  void EventCall(std::function<void()> action);
  bool Holds() const { return index >= 0; }
};

}  // namespace UI::Refining
