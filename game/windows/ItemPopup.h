#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"
#include "game/battle/BattleAttr.h"
#include "game/ui/ItemIcon.h"
#include "game/windows/EquipEntry.h"

namespace UI {

// What the equipment popup and the gift and food popup share: the name, quality and description,
// the icon, two attribute columns, a list of lines (template "EquipEntryCard"), a main and a take
// button, and the awaited closing.
class ItemPopup : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;
  using Values = engine::OrderedMap<Battle::BattleAttr, double>;

  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<engine::TextLabel> nameText;
  engine::Ref<engine::TextLabel> itemQualityText;
  engine::Ref<engine::TextLabel> descText;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::TextLabel> buttonText;
  engine::Ref<engine::GameObject> itemContent;
  engine::Ref<engine::TextLabel> takeButtonText;
  engine::Ref<engine::Button> takeButton;
  engine::Ref<engine::TextLabel> leftAttrText;
  engine::Ref<engine::TextLabel> rightAttrText;
  engine::Ref<ItemIcon> icon;

  // The pairs in order, alternately into the left column (first, third, ...) and the right one.
  void SetMain(const Values& attr);
  void Open();
  // Plays the closing animations (each only if active), waits 20 ms, then stops input on both.
  engine::Routine Close();

 protected:
  // Name, quality name in its colour, description.
  void PutHeader(const std::string& name, int quality, const std::string& desc);
  // With a take callback: the take button shown with it; without: hidden. The main button's text
  // and its one listener.
  void PutButtons(const std::string& buttonName, Callback call, Callback takeCall);
  // The i-th line under itemContent, reused or made, active.
  EquipEntry* Line(std::size_t i);
  // Deactivates the lines from position `used` on.
  void HideLinesFrom(std::size_t used);
};

}  // namespace UI
