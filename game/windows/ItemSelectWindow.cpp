/*
 * Keeps a count of material pieces between zero and the stack's size and redraws the window
 * whenever it changes. Set loads the numbers and starts the count at zero; Add, Del and SetMax
 * move it and call Ref, which derives the progress text, slider, quantity label and OK button from
 * the fields. Ok closes the window and passes the count on.
 */
#include "game/windows/ItemSelectWindow.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "game/ui/WindowForms.h"
#include "game/windows/RefiningProgress.h"
#include "game/windows/RefiningWindow.h"

namespace UI::Refining {

void ItemSelectWindow::Open() {
  WindowForms::ActivateIfInactive(Owner());
  if (overLayer) WindowForms::FadeInLayer(*overLayer);
  WindowForms::TakeInput(Owner(), true);
}

void ItemSelectWindow::Close() {
  WindowForms::TakeInput(Owner(), false);
  if (overLayer) {
    WindowForms::TakeInput(*overLayer, false);
    WindowForms::Play(*overLayer, "FadeOut");
    overLayer->SetActive(false);
  }
  Owner().SetActive(false);
}

void ItemSelectWindow::Ref() {
  // Multiplied as doubles, so a large count times a high piece value cannot overflow an int.
  const double added = static_cast<double>(_已添加数量) * _添加的精炼值;
  const bool chosen = _已添加数量 > 0;
  if (okButton) okButton->interactable = chosen;
  if (refiningText)
    refiningText->text = chosen ? RefiningProgress::Gain(_已有精炼值, added, _最大精炼值)
                                : RefiningProgress::Shown(_已有精炼值, _最大精炼值);
  if (refiningValue) refiningValue->SetValue(RefiningProgress::Fill(_已有精炼值 + added, _最大精炼值));
  if (icon)
    icon->SetQuantity(chosen ? fmt::format("{0}(<color=red>-{1}</color>)", engine::NumberText::Label(_剩余数量),
                                           engine::NumberText::Label(_已添加数量))
                             : engine::NumberText::Label(_剩余数量));
}

void ItemSelectWindow::Set(int itemIndex, int id, int have, int perPiece, int need, int stack) {
  _itemIndex = itemIndex;
  _id = id;
  _已有精炼值 = have;
  _添加的精炼值 = perPiece;
  _最大精炼值 = need;
  _剩余数量 = stack;
  _已添加数量 = 0;
  Ref();
}

void ItemSelectWindow::Add() {
  if (_剩余数量 < _已添加数量 + 1) return;
  ++_已添加数量;
  Ref();
}

void ItemSelectWindow::Del() {
  if (_已添加数量 - 1 < 0) return;
  --_已添加数量;
  Ref();
}

void ItemSelectWindow::SetMax() {
  // A material worth no points, like a star already full, chooses none.
  double pieces = 0;
  // Rounds up so that the last piece completes the star: at 30 of 100 with 20 points a piece, 70 /
  // 20 = 3.5 gives 4, and a stack of 3 then cuts it to 3.
  if (_添加的精炼值 > 0) pieces = std::ceil(static_cast<double>(_最大精炼值 - _已有精炼值) / _添加的精炼值);
  _已添加数量 = static_cast<int>(std::clamp(pieces, 0.0, static_cast<double>(std::max(_剩余数量, 0))));
  Ref();
}

void ItemSelectWindow::Ok() {
  Close();
  if (refiningWindow) refiningWindow->PushItem(_itemIndex, _已添加数量, _id);
}

}  // namespace UI::Refining
