#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/TextLabel.h"
#include "game/state/StackSave.h"

namespace UI::Colosseum {

// The colosseum's result window: the levels cleared, the gold and the return power paid, and a
// card for each reward item drawn in the run (a message while there is none). A fading window
// over its layer; its close button (bound in the scene) ends the visit.
class ColosseumEndWindow : public engine::Behaviour {
 public:
  static constexpr const char* LOGTag = "AbyssEndWindow";

  engine::Ref<engine::GameObject> overLayer;
  // Parent of the reward item cards.
  engine::Ref<engine::GameObject> itemList;
  // "{0}层" with the levels cleared.
  engine::Ref<engine::TextLabel> levelText;
  engine::Ref<engine::TextLabel> moneyText;
  engine::Ref<engine::TextLabel> goPowerText;
  // Shown while there is no reward item.
  engine::Ref<engine::TextLabel> noHaveMsg;

  // A loot item's card; an id without a loot-item row gets none (error).
  void Ins(const Data::ItemData::ItemSave& item);
  // Destroys every item card and shows the message.
  void Clear();
  void Open();
  void Close();
};

}  // namespace UI::Colosseum
