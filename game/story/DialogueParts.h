#pragma once
#include <string>

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine
namespace UI {
class TownSelectButton;
}

// What both dialogue windows do alike: the text through its typewriter, and the option buttons
// under their list (buttons left by earlier dialogues are reused in order, and one is made from
// "TownChatButton" only when the list holds fewer).
class DialogueParts {
 public:
  DialogueParts() = delete;
  static constexpr const char* Template = "TownChatButton";

  // The text into the label (through its typewriter when it has one); every button hidden.
  static void ShowText(engine::TextLabel* info, engine::GameObject* list, const std::string& desc);
  // Hides every button under the list.
  static void HideAll(engine::GameObject& list);
  // Shows button `index` (made when missing) with the caption, the cost badge only for a quantity
  // above 0 ("x{quantity}"), and no click listeners.
  static UI::TownSelectButton& Set(engine::GameObject& list, int index, int quantity, const std::string& text);
};
