/*
 * Fills an item icon in a fixed order: the quality frame, which also hides the count, then the
 * picture, then the count for the overloads that take one. Widgets that are not set are skipped.
 */
#include "game/ui/ItemIcon.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/data/GlobalData.h"

void ItemIcon::PutFrame(int quality) {
  const auto* frame = Data::GlobalData::QualitySprite.Find(quality);
  // Thrown before any widget is touched, so a bad quality leaves the icon as it was.
  if (!frame) throw std::out_of_range("ItemIcon: 品质 " + std::to_string(quality) + " 没有边框图片");
  if (itemBackgroundImage) itemBackgroundImage->SetSprite(*frame);
  ShowCount(false);
}

void ItemIcon::PutNew(Picture picture, int quality) {
  PutFrame(quality);
  if (itemImage) itemImage->SetSprite(std::move(picture));
}

void ItemIcon::PutNew(const std::string& path, int quality) {
  PutFrame(quality);
  if (itemImage) itemImage->SetSprite(path);
}

void ItemIcon::PutNew(const std::string& path, int quality, int count) {
  PutNew(path, quality);
  SetQuality(count);
}

void ItemIcon::PutNew(Picture picture, int quality, int count) {
  PutNew(std::move(picture), quality);
  SetQuality(count);
}

void ItemIcon::SetQuality(int n) {
  if (itemQuantityText) itemQuantityText->text = std::to_string(n);
  ShowCount(true);
}

void ItemIcon::SetStar(int n) {
  // n is tested before the cast because a negative n would turn into a huge unsigned value and
  // show every star. With n = 2 and five stars, indexes 0 and 1 show and 2 to 4 hide.
  for (std::size_t i = 0; i < starList.size(); ++i)
    if (starList[i]) starList[i]->Owner().SetActive(n > 0 && i < static_cast<std::size_t>(n));
}

void ItemIcon::ShowCount(bool shown) {
  if (itemQuantityText) itemQuantityText->Owner().SetActive(shown);
}
