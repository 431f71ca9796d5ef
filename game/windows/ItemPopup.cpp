/*
 * Shared parts of the item popups: header, main attributes in two columns, buttons and a reusable
 * list of attribute lines. A filler asks for lines from 0 upward, then hides those from the first
 * unused index on.
 */
#include "game/windows/ItemPopup.h"

#include <utility>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/tasks/Wait.h"
#include "game/battle/Base.h"
#include "game/ui/WindowForms.h"
#include "game/windows/AttrText.h"
#include "game/windows/QualityText.h"

namespace UI {

void ItemPopup::SetMain(const Values& attr) {
  std::string left;
  std::string right;
  std::size_t i = 0;
  for (const auto& [key, value] : attr) {
    // Entries alternate by position: 0, 2 and 4 go left, 1 and 3 right. A key without a name still
    // gets a line, so the columns stay in step.
    const auto* name = Battle::Base::AttrCopyName.Find(key);
    (i++ % 2 == 0 ? left : right) += AttrText::Line(name ? *name : std::string(), value);
  }
  if (leftAttrText) leftAttrText->text = left;
  if (rightAttrText) rightAttrText->text = right;
}

void ItemPopup::Open() { WindowForms::OpenStandard(Owner(), overLayer.Get()); }

engine::Routine ItemPopup::Close() {
  if (Owner().ActiveInHierarchy()) WindowForms::Play(Owner(), "Close");
  if (overLayer && overLayer->ActiveInHierarchy()) WindowForms::Play(*overLayer, "FadeOut");
  // The animations start first and input is released only after the delay.
  co_await engine::Delay(20);
  WindowForms::TakeInput(Owner(), false);
  if (overLayer) WindowForms::TakeInput(*overLayer, false);
}

void ItemPopup::PutHeader(const std::string& name, int quality, const std::string& desc) {
  if (nameText) nameText->text = name;
  QualityText::Put(itemQualityText.Get(), quality);
  if (descText) descText->text = desc;
}

void ItemPopup::PutButtons(const std::string& buttonName, Callback call, Callback takeCall) {
  if (takeButton) {
    // The button shows only with a callback, which must be tested before it is moved away below.
    takeButton->Owner().SetActive(static_cast<bool>(takeCall));
    takeButton->RemoveAllListeners();
    if (takeCall) takeButton->AddListener(std::move(takeCall));
  }
  if (buttonText) buttonText->text = buttonName;
  if (button) {
    button->RemoveAllListeners();
    if (call) button->AddListener(std::move(call));
  }
}

EquipEntry* ItemPopup::Line(std::size_t i) {
  if (!itemContent) return nullptr;
  // An index past the last child appends one line, so skipping ahead would not land on that index.
  engine::GameObject* line = i < itemContent->ChildCount()
                                 ? itemContent->Child(i)
                                 : &engine::Assets::Current().Instantiate("EquipEntryCard", *itemContent);
  line->SetActive(true);
  auto* entry = line->GetComponent<EquipEntry>();
  if (!entry) engine::Log::Error("[{}] EquipEntryCard 没有属性行组件", Owner().Name());
  return entry;
}

void ItemPopup::HideLinesFrom(std::size_t used) {
  if (!itemContent) return;
  for (std::size_t i = used; i < itemContent->ChildCount(); ++i) itemContent->Child(i)->SetActive(false);
}

}  // namespace UI
