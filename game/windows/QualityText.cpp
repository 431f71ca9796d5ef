/*
 * Looks up a quality's name, colour and frame picture and writes them into the given widgets,
 * ignoring null ones.
 */
#include "game/windows/QualityText.h"

#include "game/data/GlobalData.h"

namespace UI {

void QualityText::Put(engine::TextLabel* label, int quality) {
  if (!label) return;
  const auto* name = Data::GlobalData::ItemQuality.Find(quality);
  label->text = name ? *name : "";
  // Qualities count from 1 but the colours from 0, so quality 1 takes entry 0. Outside the range
  // the label keeps its previous colour.
  if (quality >= 1 && quality <= static_cast<int>(Data::GlobalData::QualityColor.size()))
    label->color = Data::GlobalData::QualityColor[static_cast<std::size_t>(quality - 1)];
}

void QualityText::PutFrame(engine::Image* frame, int quality) {
  if (!frame) return;
  if (const auto* sprite = Data::GlobalData::QualitySprite.Find(quality)) frame->SetSprite(*sprite);
}

}  // namespace UI
