/*
 * Shows or hides each row's add and remove buttons, hands out the rows' labels and opens or closes
 * the window. Ref walks the primary attributes, finds each one's row in _list and passes its two
 * decisions to Add and Del, which ignore a row out of range.
 */
#include "game/flow/AddPointManager.h"

#include "game/data/GlobalData.h"
#include "game/state/GameSavePlayer.h"
#include "game/ui/WindowForms.h"

using Battle::BattleAttr;

const engine::OrderedMap<BattleAttr, int> AddPointManager::_list{
    {BattleAttr::PH, 0}, {BattleAttr::CP, 1}, {BattleAttr::AGI, 2},
    {BattleAttr::CH, 3}, {BattleAttr::PR, 4}, {BattleAttr::FC, 5}};

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
  // Skips an unset reference, and leaves an object alone when it is already in the wanted state.
  if (object && object->ActiveSelf() != show) object->SetActive(show);
}

}  // namespace

void AddPointManager::Ref(const Data::AttrValue& points) {
  const Data::AttrValue& saved = Data::GameSave::Player::PlayerAttr;
  for (BattleAttr attr : Data::GlobalData::PlayerAttrs) {
    const int row = _list.At(attr);
    const int held = points.GetPoint(attr);
    Add(held < Data::AttrValue::MaxPoints, row);
    // With 12 points saved, holding 15 shows the remove button and holding 12 hides it; at 0 held
    // it is hidden whatever was saved.
    Del(held != 0 && held != saved.GetPoint(attr), row);
  }
}

void AddPointManager::Add(bool show, int row) {
  if (row >= 0 && row < kRows) Show(addBtn[static_cast<std::size_t>(row)], show);
}

void AddPointManager::Del(bool show, int row) {
  if (row >= 0 && row < kRows) Show(delBtn[static_cast<std::size_t>(row)], show);
}

void AddPointManager::Open() { UI::WindowForms::OpenStandard(Owner(), overLayer.Get()); }

void AddPointManager::Close() { UI::WindowForms::CloseStandard(Owner(), overLayer.Get()); }

engine::Ref<engine::TextLabel> AddPointManager::LevelText(int row) const {
  // The order here must follow the row numbers in _list, or a level would appear beside another
  // attribute.
  const engine::Ref<engine::TextLabel>* rows[kRows] = {&levelText,  &level2Text, &level3Text,
                                                       &level4Text, &level5Text, &level6Text};
  return row >= 0 && row < kRows ? *rows[row] : engine::Ref<engine::TextLabel>();
}

engine::Ref<engine::TextLabel> AddPointManager::CostText(int row) const {
  const engine::Ref<engine::TextLabel>* rows[kRows] = {&goldlText, &gold2Text, &gold3Text,
                                                       &gold4Text, &gold5Text, &gold6Text};
  return row >= 0 && row < kRows ? *rows[row] : engine::Ref<engine::TextLabel>();
}
