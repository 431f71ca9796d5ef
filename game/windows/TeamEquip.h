#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/widgets/Button.h"
#include "game/data/EnumGroup.h"
#include "game/ui/LoadDataWindow.h"

namespace UI {

class Team;

// The party window's equipment picker: one item card per unequipped piece of the slot's type,
// each opening the equipment popup with "装备"; a hint when no piece fits.
class TeamEquip : public engine::Behaviour {
 public:
  static constexpr const char* logTag = "TeamEquip";

  engine::Ref<engine::GameObject> itemList;
  engine::Ref<engine::Button> cancel;
  engine::Ref<engine::GameObject> tip;
  engine::Ref<Team> teamWindow;
  engine::Ref<LoadDataWindow> loadDataWindow;

  engine::Routine Open(EnumGroup::Equip typeEquip);
  engine::Routine Close();
  // Cards for the pieces of that type, each knowing its position in the equipment list; the rest
  // deactivated.
  void RefreshEquipList(EnumGroup::Equip equipType);
};

}  // namespace UI
