/*
 * Fills the text and option buttons of a dialogue window. A dialogue calls ShowText first and then
 * Set for its options, since ShowText hides the whole list, including options already set. Buttons
 * are hidden rather than destroyed, which lets Set use them again.
 */
#include "game/story/DialogueParts.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/Typewriter.h"
#include "game/story/TownSelectButton.h"

void DialogueParts::ShowText(engine::TextLabel* info, engine::GameObject* list, const std::string& desc) {
  if (info) {
    if (auto* typing = info->Owner().GetComponent<engine::Typewriter>())
      typing->Show(desc);
    else
      info->text = desc;
  }
  if (list) HideAll(*list);
}

void DialogueParts::HideAll(engine::GameObject& list) {
  for (std::size_t i = 0; i < list.ChildCount(); ++i) list.Child(i)->SetActive(false);
}

UI::TownSelectButton& DialogueParts::Set(engine::GameObject& list, int index, int quantity, const std::string& text) {
  const auto at = static_cast<std::size_t>(index);
  // With two buttons in the list, index 1 reuses the second and index 2 adds a third, named
  // "Option2". A new button goes to the end whatever its index, so options must be set in
  // ascending order without gaps.
  const bool reused = at < list.ChildCount();
  engine::GameObject& object = reused ? *list.Child(at) : engine::Assets::Current().Instantiate(Template, list);
  // Named by their place in the list: "Option0", "Option1" ...
  if (!reused) object.SetName(fmt::format("Option{}", list.ChildCount() - 1));
  object.SetActive(true);
  auto& button = *object.GetComponent<UI::TownSelectButton>();
  if (button.buttonPower) button.buttonPower->SetActive(quantity > 0);
  if (button.buttonPowerText) button.buttonPowerText->text = fmt::format("x{}", quantity);
  // A reused button may still carry an earlier option's listeners, which would run along with the
  // new ones.
  if (button.selfBtn) button.selfBtn->RemoveAllListeners();
  if (button.buttonInfoText) button.buttonInfoText->text = text;
  return button;
}
