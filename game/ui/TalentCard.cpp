/*
 * Fills a talent card's texts and tier picture and toggles its active mark.
 */
#include "game/ui/TalentCard.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "game/data/GlobalData.h"

namespace UI {

void TalentCard::Set(const std::string& name, const std::string& description, int tier) {
  if (image) {
    // Preloaded sprites come first. With neither such a sprite nor a current asset store, the
    // image keeps the picture it had.
    if (const auto* sprite = Data::GlobalData::TalentQualitySprite.Find(tier))
      image->SetSprite(*sprite);
    else if (engine::Assets::HasCurrent())
      image->SetSprite(fmt::format("UI/Talent/{0}", tier));
  }
  if (nameText) nameText->text = name;
  if (descText) descText->text = description;
}

void TalentCard::SetActive(bool active) {
  if (imageIsActive && imageIsActive->ActiveSelf() != active) imageIsActive->SetActive(active);
}

}  // namespace UI
