/*
 * Fills the expedition's result window and handles the recovery of lost loot. RefreshItemList
 * rebuilds the cards: each bag is paired with its table rows, and Cards then makes a card per
 * known entry, ties its tap to the item popup and marks it if its bag position is lost. For
 * recovery, OpenClearDropAD asks for a video and GetClearDrop reacts to its end, emptying the loss
 * lists held by Abyss and taking the marks off the existing cards.
 */
#include "game/abyss/AbyssEndWindow.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "game/abyss/Abyss.h"
#include "game/data/EnumGroup.h"
#include "game/data/JsReader.h"
#include "game/events/EventManager.h"
#include "game/platform/VexAd.h"
#include "game/ui/UIManager.h"
#include "game/ui/WindowForms.h"
#include "game/windows/BackpackCard.h"
#include "game/windows/ItemInfoWindow.h"

namespace UI {

namespace {

constexpr const char* CardTemplate = "BackpackCard";

bool Holds(const std::vector<int>& positions, int position) {
  return std::find(positions.begin(), positions.end(), position) != positions.end();
}

template <class Cache, class Entry, class Table>
std::vector<Cache> Caches(const std::vector<Entry>& list, const engine::OrderedMap<int, Table>& table) {
  std::vector<Cache> caches;
  caches.reserve(list.size());
  // Entries without a row are kept with a null pointer, so a cache's index equals its bag
  // position. The save entry is copied, so later changes to the bag do not reach it.
  for (const Entry& entry : list) caches.push_back({std::make_shared<Entry>(entry), table.Find(entry.ID)});
  return caches;
}

// What differs between the cards of the two bags.
struct CardKind {
  bool isItem;
  EnumGroup::ItemType type;
  const char* folder;
};
constexpr CardKind ItemCard{true, EnumGroup::ItemType::材料, "UI/Goods/guwu/"};
constexpr CardKind EquipCard{false, EnumGroup::ItemType::装备, "UI/Goods/equip/"};

template <class Cache>
void Cards(AbyssEndWindow& window, const std::vector<Cache>& caches, const std::vector<int>& lost, CardKind kind) {
  for (std::size_t i = 0; i < caches.size(); ++i) {
    const Cache& entry = caches[i];
    // Skipping does not shift the index: for ids {7, 99, 8} where 99 has no row, the cards get
    // Index 0 and 2, still matching the positions in the loss list.
    if (!entry.Table) continue;
    auto* card = engine::Assets::Current().Instantiate(CardTemplate, *window.itemList).template GetComponent<BackpackCard>();
    if (!card) {
      engine::Log::Error("[{}] {} 模板没有物品卡片组件", AbyssEndWindow::logTag, CardTemplate);
      continue;
    }
    card->Owner().SetActive(true);
    card->Index = static_cast<int>(i);
    card->ID = entry.Save->ID;
    int quantity = 0;
    // The check at compile time lets one template serve both bags; an entry type without a
    // Quantity member gets 0.
    if constexpr (requires { entry.Save->Quantity; }) quantity = entry.Save->Quantity;
    card->Quantity = quantity;
    card->IsItem = kind.isItem;
    card->ItemType = kind.type;
    const auto* row = entry.Table;
    // A row whose values make Refuse throw out_of_range is only logged. Its card stays, still gets
    // its listener and mark, and the loop goes on to the other entries.
    try {
      card->Refuse(row->Name, kind.folder + row->Icon, row->Quality);
    } catch (const std::out_of_range& e) {
      engine::Log::Error("[{}] 物品 {} 的卡片无法显示: {}", AbyssEndWindow::logTag, card->ID, e.what());
    }
    if (card->iButton) {
      // Drops whatever the template's button carried, so that a tap runs only the listener added
      // below.
      card->iButton->RemoveAllListeners();
      engine::Ref<BackpackCard> self = card;
      engine::Ref<UIManager> ui = window.uiManager;
      // The listener outlives this call, so it copies quantity and kind and tests its Refs at the
      // tap. row points into the table, whose rows must therefore stay in place while the card
      // exists.
      card->iButton->AddListener([self, ui, row, quantity, kind] {
        if (!self) return;
        engine::Log::Info("[{0}] {1} {2} {3}", AbyssEndWindow::logTag, self->Index, self->ID, self->IsItem);
        ItemInfoWindow* info = ui ? ui->itemInfoWindow.Get() : nullptr;
        if (!info) return engine::Log::Error("[{}] 物品弹窗未绑定, 物品 {}", AbyssEndWindow::logTag, self->ID);
        info->Set(row->Name, kind.type, row->Icon, row->Quality, quantity, row->Desc);
        info->Open();
      });
    }
    // Matched by position, not by id, because several entries may share an id and only some of
    // them be lost.
    card->SetLost(Holds(lost, static_cast<int>(i)));
  }
}

void Show(engine::GameObject* object, bool shown) {
  if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

// Covers a window destroyed while it still waits for a video to end, when the event would
// otherwise call a dead object.
AbyssEndWindow::~AbyssEndWindow() { EventManager::Unregister(this, &AbyssEndWindow::GetClearDrop); }

std::vector<Data::ItemData::ItemCache> AbyssEndWindow::RefItem(const std::vector<Data::ItemData::ItemSave>& list) {
  return Caches<Data::ItemData::ItemCache>(list, Sys::JsReader::ItemTables);
}

std::vector<Data::ItemData::EquipCache> AbyssEndWindow::RefEquip(const std::vector<Data::ItemData::EquipSave>& list) {
  return Caches<Data::ItemData::EquipCache>(list, Sys::JsReader::EquipTables);
}

void AbyssEndWindow::RefreshItemList(const std::vector<Data::ItemData::ItemSave>& abyssItemSaves,
                                     const std::vector<Data::ItemData::EquipSave>& abyssEquipSaves,
                                     const std::vector<int>& lostItem, const std::vector<int>& lostEquip) {
  // Cards only appends to the list, so the earlier cards must go first or they would show twice.
  Clear();
  // HasCurrent is tested before Current is used, and the list is checked here because Cards
  // dereferences it unchecked.
  if (itemList && engine::Assets::HasCurrent() && engine::Assets::Current().HasTemplate(CardTemplate)) {
    Cards(*this, RefItem(abyssItemSaves), lostItem, ItemCard);
    // Index starts again at 0 for equipment, so a position identifies an entry only together with
    // IsItem.
    Cards(*this, RefEquip(abyssEquipSaves), lostEquip, EquipCard);
  } else if (!abyssItemSaves.empty() || !abyssEquipSaves.empty()) {
    engine::Log::Error("[{}] 没有物品列表或 {} 模板, 不显示物品卡片", logTag, CardTemplate);
  }
  // Depends on the item bag alone; equipment does not hide the message.
  Show(noHaveMsg ? &noHaveMsg->Owner() : nullptr, abyssItemSaves.empty());
  Show(recoverBtn ? &recoverBtn->Owner() : nullptr, !lostItem.empty() || !lostEquip.empty());
}

void AbyssEndWindow::Clear() {
  if (itemList) itemList->DestroyChildren();
}

void AbyssEndWindow::Open() { WindowForms::OpenStandard(Owner(), overLayer.Get()); }

void AbyssEndWindow::Close() {
  WindowForms::CloseStandard(Owner(), overLayer.Get());
  Clear();
}

void AbyssEndWindow::OpenClearDropAD() {
  // Registered before the video is requested, so that even an immediate end event is received.
  EventManager::Register(this, &AbyssEndWindow::GetClearDrop);
  Sys::VexAd::LoadRewardAd();
}

void AbyssEndWindow::GetClearDrop(const Event::Ad::AdPlayEndEvent& payload) {
  // Unregistered before the result is checked, so one request takes one answer. After an
  // unfinished video the marks and the button stay, and another press can register again.
  EventManager::Unregister(this, &AbyssEndWindow::GetClearDrop);
  if (!payload.End) return;
  Show(recoverBtn ? &recoverBtn->Owner() : nullptr, false);
  if (Abyss* abyss = uiManager ? uiManager->abyssManager.Get() : nullptr) abyss->ClearDropList();
  else engine::Log::Error("[{}] 没有深渊界面, 丢失列表未清空", logTag);
  if (!itemList) return;
  // The cards are kept and only lose their marks; a child without a card component is passed over.
  for (std::size_t i = 0; i < itemList->ChildCount(); ++i)
    if (auto* card = itemList->Child(i)->GetComponent<BackpackCard>()) card->SetLost(false);
}

}  // namespace UI
