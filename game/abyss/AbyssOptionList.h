#pragma once
#include <cstddef>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"

namespace UI {

// The option buttons of a message card or an option window, kept under one list object: a button
// left by an earlier use is reused by position, hidden ones included, and one is made from the
// list's template only when there are fewer. `Option` is the button's component, with its caption
// `buttonInfoText` and its button `selfBtn`.
template <class Option>
class AbyssOptionList {
 public:
  AbyssOptionList() = delete;

  // Button `index`, shown, without click listeners, with the caption; null when it has no button.
  // Made buttons are named by their place in the list: "Option0", "Option1" ...
  static engine::Button* Take(engine::GameObject& list, int index, const std::string& templatePath,
                              const std::string& text) {
    if (index < 0) return nullptr;
    const auto at = static_cast<std::size_t>(index);
    while (list.ChildCount() <= at)
      engine::Assets::Current().Instantiate(templatePath, list).SetName("Option" + std::to_string(list.ChildCount() - 1));
    engine::GameObject& object = *list.Child(at);
    object.SetActive(true);
    auto* option = object.GetComponent<Option>();
    if (!option) return nullptr;
    if (option->buttonInfoText) option->buttonInfoText->text = text;
    if (!option->selfBtn) return nullptr;
    option->selfBtn->RemoveAllListeners();
    return option->selfBtn.Get();
  }

  // Every button of the list hidden; with `interactable`, each made pressable again first.
  static void HideAll(engine::GameObject& list, bool interactable) {
    for (std::size_t i = 0; i < list.ChildCount(); ++i) {
      engine::GameObject& object = *list.Child(i);
      if (interactable)
        if (auto* option = object.GetComponent<Option>(); option && option->selfBtn) option->selfBtn->interactable = true;
      object.SetActive(false);
    }
  }
};

}  // namespace UI
