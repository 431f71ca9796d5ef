/*
 * Puts a talent's texts, tier picture and check mark on one card, passing over any widget that is
 * not bound.
 */
#include "game/flow/StartCard.h"

#include <utility>

void StartCard::Show(const std::string& name, const std::string& description,
                     std::shared_ptr<const engine::Sprite> tier) {
  if (nameText) nameText->text = name;
  if (descText) descText->text = description;
  if (image) image->SetSprite(std::move(tier));
}

void StartCard::SetMarked(bool marked) {
  if (imageisActive && imageisActive->ActiveSelf() != marked) imageisActive->SetActive(marked);
}
