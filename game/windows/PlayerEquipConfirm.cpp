/*
 * Fills the equipment popup from a saved piece joined with its table row: the row gives name,
 * picture, quality and description, the save gives stars, attributes and bonuses. The buttons are
 * set last, after every step that may throw for bad data.
 */
#include "game/windows/PlayerEquipConfirm.h"

#include <stdexcept>
#include <utility>

#include "game/battle/Base.h"
#include "game/data/JsReader.h"
#include "game/windows/AttrText.h"

namespace UI {

void PlayerEquipConfirm::Set(const Data::ItemData::EquipSave& input, const std::string& buttonName, Callback call,
                             Callback takeCall) {
  const auto* row = Sys::JsReader::EquipTables.Find(input.ID);
  if (!row) throw std::out_of_range("[PlayerEquipConfirm] 装备表中没有 ID " + std::to_string(input.ID));
  if (icon) {
    icon->PutNew("UI/Goods/equip/" + row->Icon, row->Quality);
    icon->SetStar(input.RefinedCount);
  }
  PutHeader(row->Name, row->Quality, row->Desc);
  SetMain(input.Attr);
  SetRefined(input.Refined);
  PutButtons(buttonName, std::move(call), std::move(takeCall));
}

void PlayerEquipConfirm::Set(const Data::ItemData::EquipSave& input, const std::string& buttonName,
                             const std::string& takeButtonName, Callback call, Callback takeCall) {
  // The shorter overload does all the filling; only the second button's text is added afterwards.
  Set(input, buttonName, std::move(call), std::move(takeCall));
  if (takeButtonText) takeButtonText->text = takeButtonName;
}

void PlayerEquipConfirm::SetRefined(const Values& refined) {
  std::size_t i = 0;
  for (const auto& [key, value] : refined) {
    const auto* name = Battle::Base::AttrCopyName.Find(key);
    if (EquipEntry* line = Line(i)) line->Set(name ? *name : std::string(), AttrText::Refined(key, value));
    // Counts bonuses even where Line has none to give, so HideLinesFrom starts right after the
    // last bonus.
    ++i;
  }
  HideLinesFrom(i);
}

}  // namespace UI
