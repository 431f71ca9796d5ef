/*
 * Switches a tab between its two looks, of which one is shown at a time, and touches an object
 * only when its state really changes.
 */
#include "game/windows/FilterButton.h"

#include <utility>

namespace UI {

namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

void FilterButton::ChangeActive(bool input, std::shared_ptr<const engine::Sprite> btnImage) {
  Show(active.Get(), input);
  Show(inactivated.Get(), !input);
  if (buttonImage) buttonImage->SetSprite(std::move(btnImage));
}

}  // namespace UI
