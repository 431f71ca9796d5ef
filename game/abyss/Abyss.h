#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/TextLabel.h"

namespace Battle {
class BattleManager;
}

namespace UI {

// The expedition screen: the protagonist's six primary attributes over the two sides' battle
// cards, and the expedition's message log below them. The battle engine beside it writes its
// lines into the log and refreshes the attribute labels.
class Abyss : public engine::Behaviour {
 public:
  static constexpr const char* Logtag = "Abyss";

  engine::Ref<Battle::BattleManager> battleManager;
  engine::Ref<engine::TextLabel> phText;
  engine::Ref<engine::TextLabel> cpText;
  engine::Ref<engine::TextLabel> agiText;
  engine::Ref<engine::TextLabel> chText;
  engine::Ref<engine::TextLabel> prText;
  engine::Ref<engine::TextLabel> fcText;
  engine::Ref<engine::GameObject> ourGroup;
  engine::Ref<engine::GameObject> enemyGroup;
  engine::Ref<engine::GameObject> msgList;

  // The protagonist's derived primaries in the six labels; "-1" in each while the battle engine
  // has no protagonist unit.
  void RefPlayerInfo();
  // A plain card at the end of the log: no option buttons, no loot icons, the text.
  void PushNewMsg(const std::string& text);
};

}  // namespace UI
