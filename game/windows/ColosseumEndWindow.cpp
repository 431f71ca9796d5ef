/*
 * Makes a card for each reward handed to Ins and keeps the empty-list message in step: Clear shows
 * it, and a card that is made hides it. Ins checks the table row, the list and the template before
 * it makes anything, so a reward that fails there leaves the list as it was.
 */
#include "game/windows/ColosseumEndWindow.h"

#include <stdexcept>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/widgets/Button.h"
#include "game/data/EnumGroup.h"
#include "game/data/JsReader.h"
#include "game/ui/WindowForms.h"
#include "game/windows/BackpackCard.h"

namespace UI::Colosseum {

namespace {

constexpr const char* kCardTemplate = "BackpackCard";

void Show(engine::TextLabel* label, bool shown) {
  if (label) label->Owner().SetActive(shown);
}

}  // namespace

void ColosseumEndWindow::Ins(const Data::ItemData::ItemSave& item) {
  const auto* row = Sys::JsReader::ItemTables.Find(item.ID);
  if (!row) return engine::Log::Error("[{0}] 奖励物品 {1} 不在物品表中, 不显示", LOGTag, item.ID);
  if (!itemList || !engine::Assets::HasCurrent() || !engine::Assets::Current().HasTemplate(kCardTemplate))
    return engine::Log::Error("[{0}] 没有物品列表或 {1} 模板, 奖励物品 {2} 不显示", LOGTag, kCardTemplate, item.ID);
  auto* card = engine::Assets::Current().Instantiate(kCardTemplate, *itemList).GetComponent<BackpackCard>();
  if (!card) return engine::Log::Error("[{0}] {1} 模板没有物品卡片组件", LOGTag, kCardTemplate);
  card->Owner().SetActive(true);
  card->ID = item.ID;
  card->IsItem = true;
  card->ItemType = EnumGroup::ItemType::材料;
  // Refuse reads Quantity from the card, so it is set before the call.
  card->Quantity = item.Quantity;
  // A quality without a frame throws inside Refuse before the name is written; the card stays in
  // the list without its name.
  try {
    card->Refuse(row->Name, "UI/Goods/guwu/" + row->Icon, row->Quality);
  } catch (const std::out_of_range& e) {
    engine::Log::Error("[{0}] 奖励物品 {1} 的卡片无法显示: {2}", LOGTag, item.ID, e.what());
  }
  if (card->iButton) {
    card->iButton->RemoveAllListeners();
    // The listener holds a checked reference, so a click after Clear has destroyed the card does
    // nothing.
    engine::Ref<BackpackCard> self = card;
    card->iButton->AddListener([self] {
      if (self) engine::Log::Info("[{0}] {1} {2} {3}", LOGTag, self->Index, self->ID, self->IsItem);
    });
  }
  card->SetLost(false);
  Show(noHaveMsg.Get(), false);
}

void ColosseumEndWindow::Clear() {
  if (itemList) itemList->DestroyChildren();
  Show(noHaveMsg.Get(), true);
}

void ColosseumEndWindow::Open() { WindowForms::OpenFadingWithLayer(Owner(), overLayer.Get()); }

void ColosseumEndWindow::Close() { WindowForms::CloseFadingWithLayer(Owner(), overLayer.Get()); }

}  // namespace UI::Colosseum
