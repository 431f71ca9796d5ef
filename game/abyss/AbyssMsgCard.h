#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/Typewriter.h"

namespace UI {

// One card of the expedition's message log (template "TownCardC"): the message, its option
// buttons and its loot icons. The message's typewriter is taken on the card's first frame.
class AbyssMsgCard : public engine::Behaviour {
 public:
  engine::Ref<engine::TextLabel> talkerText;  // the speaker; not written by the game
  engine::Ref<engine::TextLabel> talkText;
  engine::Ref<engine::GameObject> buttonGroup;
  engine::Ref<engine::GameObject> iconGroup;
  engine::Ref<engine::Typewriter> _tap;

  // Takes the message's typewriter and, once it has shown the whole text, stops it.
  void OnFirstFrame() override;

  // The message, with every option button hidden.
  void SetText(const std::string& desc);
  // Option button `index` under buttonGroup (made from "AbyssChatButton" when there are fewer),
  // shown, without listeners, with the caption; null when the card has no button group.
  engine::Button* SetButton(int index, const std::string& text);
  // The button the message carries.
  engine::Button* SetContinue();
  void CloseAllButton();
  // Destroys every loot icon.
  void PushClear();
};

}  // namespace UI
