#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Image.h"
#include "game/data/EnumGroup.h"
#include "game/state/EquipSave.h"

namespace UI {

// The icon of one worn equipment slot: the piece's picture over its quality frame.
class PlayerEquipSlot : public engine::Component {
 public:
  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::Image> itemBackgroundImage;
  EnumGroup::Equip slot = EnumGroup::Equip::Nil;

  // With a piece that has a table row, shows its picture and frame; otherwise hides both.
  void IsHave(const std::shared_ptr<Data::ItemData::EquipSave>& input);
};

}  // namespace UI
