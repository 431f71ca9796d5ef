#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"

namespace UI {

// The expedition's option window over a dimming layer: a text and a column of option buttons.
// The screen has two: one for the stories' special events, one for the curse step's prompts.
// Closing is awaited (about 215 ms); opening again while a close runs cancels the rest of it.
class AbyssSpecialWindow : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<engine::TextLabel> infoText;
  engine::Ref<engine::GameObject> buttonGroup;
  // Set in the scene; not used by the game.
  engine::Ref<engine::TextLabel> button1InfoText;
  engine::Ref<engine::TextLabel> button2InfoText;
  engine::Ref<engine::Button> button1;
  engine::Ref<engine::Button> button2;

  // The text; every option button interactable and hidden.
  void SetText(const std::string& desc);
  // Option button `index` (made from "AbyssSpecialButton" when there are fewer), shown,
  // interactable, without listeners, with the caption; null without a button group.
  engine::Button* SetButton(int index, const std::string& text);
  void Open();
  // Buttons off, "Close" and "FadeOut", 200 ms, input off, 15 ms; true.
  engine::Task<bool> Close();

 private:
  std::uint64_t _opens = 0;  // counts the opens, so a close knows when a new one overtook it
};

}  // namespace UI
