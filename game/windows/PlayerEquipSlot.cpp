/*
 * Shows or hides the picture and quality frame of one worn equipment slot.
 */
#include "game/windows/PlayerEquipSlot.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"

namespace UI {

namespace {

void Show(engine::Image* image, bool shown) {
  if (image) image->Owner().SetActive(shown);
}

}  // namespace

// Row and frame are looked up before anything is switched, so the two images appear together or
// not at all. An empty slot is normal and hides them silently; only a piece lacking a row or frame
// is logged.
void PlayerEquipSlot::IsHave(const std::shared_ptr<Data::ItemData::EquipSave>& input) {
  const auto* row = input ? Sys::JsReader::EquipTables.Find(input->ID) : nullptr;
  const auto* frame = row ? Data::GlobalData::QualitySprite.Find(row->Quality) : nullptr;
  if (input && !frame) engine::Log::Error("[PlayerEquipSlot] 装备 {} 没有表行或品质边框", input->ID);
  Show(itemImage.Get(), frame != nullptr);
  Show(itemBackgroundImage.Get(), frame != nullptr);
  if (!frame) return;
  if (itemImage) itemImage->SetSprite("UI/Goods/equip/" + row->Icon);
  if (itemBackgroundImage) itemBackgroundImage->SetSprite(*frame);
}

}  // namespace UI
