/*
 * Shows the player's equipment, materials, gifts and food as cards in one shared list, and puts
 * equipment on or takes it off. SwitchButton picks a tab and calls Fill, which joins the saved
 * list with its table; FillWith then writes the entries into reused or new cards whose press opens
 * a detail window. A card's Index is a place in the player's list, so Fill has to run again after
 * that list changes, as TakeOffEquip and WearEquip do. Filling runs inside Guarded, so a failure
 * still lets the busy overlay close and the fill lock come off.
 */
#include "game/windows/PlayerBackpack.h"

#include <exception>
#include <type_traits>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/tasks/Wait.h"
#include "engine/widgets/CanvasGroup.h"
#include "game/battle/Base.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GlobalFunc.h"
#include "game/ui/UIManager.h"
#include "game/ui/WindowForms.h"
#include "game/windows/AttrText.h"
#include "game/windows/BackpackCard.h"

namespace UI {

namespace {

using Player = Data::GameSave::Player;
namespace Item = Data::ItemData;

// Opaque, interactive and hit-testable, or none of the three.
void Usable(engine::GameObject& card, bool usable) {
  // The card object stays active and keeps its place among the children, so CardAt can find it by
  // position later.
  auto& group = card.GetOrAddComponent<engine::CanvasGroup>();
  group.alpha = usable ? 1.f : 0.f;
  group.interactable = usable;
  group.blocksRaycasts = usable;
}

}  // namespace

engine::Routine PlayerBackpack::Open() {
  if (loadDataWindow) loadDataWindow->Open(LoadDataWindow::kWorking);
  co_await engine::Delay(15);
  // An exception in here is logged and swallowed, so the lines below still close the overlay.
  Guarded("开启", [this] {
    Init();
    if (overLayer) WindowForms::FadeInLayer(*overLayer);
    WindowForms::OpenWindowHalf(Owner());
  });
  co_await engine::Delay(75);
  if (loadDataWindow) loadDataWindow->Close();
}

engine::Routine PlayerBackpack::Close() {
  co_await engine::Delay(75);
  if (Owner().ActiveInHierarchy()) WindowForms::Play(Owner(), "Close");
  if (overLayer && overLayer->ActiveInHierarchy()) WindowForms::Play(*overLayer, "FadeOut");
  // The cards go with the window; the next Open fills the list from nothing, since CardAt then
  // finds no children to reuse.
  if (itemContent) itemContent->DestroyChildren();
  co_await engine::Delay(75);
  WindowForms::TakeInput(Owner(), false);
  if (overLayer) WindowForms::TakeInput(*overLayer, false);
}

void PlayerBackpack::Init() {
  engine::Log::Info("[{0}] 背包初始化/开启", LOGTag);
  if (_one) {
    if (itemContent) itemContent->DestroyChildren();
    _one = false;
  }
  SwitchButton(0);
  RefreshPanels();
}

void PlayerBackpack::SwitchButton(int id) {
  // A call made while a fill is running is dropped whole, scrolling included.
  if (_loadLock) return;
  if (id >= 0 && id <= 3) {
    for (int tab = 0; tab <= 3; ++tab)
      if (FilterButton* button = Tab(tab))
        button->ChangeActive(tab == id, tab == id ? buttonNorImage : buttonDisImage);
    _loadLock = true;
    // The lock comes off even when the fill throws, because Guarded catches the exception; _item
    // then still moves to the new tab.
    Guarded("填充列表", [this, id] { Fill(id); });
    _loadLock = false;
    _item = id;
  }
  ScrollToTop();
}

void PlayerBackpack::OpenTip() {
  if (tipBackground) {
    tipBackground->SetActive(true);
    WindowForms::TakeInput(*tipBackground, true);
  }
  if (tip) tip->SetActive(true);
}

void PlayerBackpack::CloseTip() {
  if (tipBackground) {
    WindowForms::TakeInput(*tipBackground, false);
    tipBackground->SetActive(false);
  }
  if (tip) tip->SetActive(false);
}

void PlayerBackpack::OpenItemInfo(const Item::ItemCache* item, const Item::FoodCache* food,
                                  const Item::GiftCache* gift, int) {
  if ((item || food) && playerBackpackCheck) {
    PlayerConfirm& check = *playerBackpackCheck;
    if (item)
      check.SetItem(item->Table->Name, item->Table->Icon, item->Table->Quality, item->Save->Quantity,
                    item->Table->Desc);
    else
      check.SetFood(food->Table->Name, food->Table->Icon, food->Table->Quality, food->Save->Quantity,
                    food->Table->Desc);
    check.SetButtonText("关闭");
    if (check.button) {
      // The window serves both materials and food and is opened repeatedly, so old listeners are
      // removed, or one press would run several.
      check.button->RemoveAllListeners();
      check.button->AddListener([&check] { check.Close(); });
    }
    check.Open();
    return;
  }
  if (gift && playerMoreConfirmCheck) {
    PlayerMoreConfirm& check = *playerMoreConfirmCheck;
    check.Set(*gift->Save, "确定", "", [&check] { check.Close(); }, nullptr);
    check.Open();
  }
}

// The index counts in Player::EquipList, as stored on the card. It is checked again at the press,
// since the list may have become shorter, and a null entry is refused as well.
void PlayerBackpack::OpenEquipInfo(int index) {
  const auto& list = Player::EquipList;
  if (index < 0 || static_cast<std::size_t>(index) >= list.size() || !list[static_cast<std::size_t>(index)]) {
    engine::Log::Error("[{}] 装备列表中没有第 {} 项", LOGTag, index);
    return;
  }
  if (!playerBackpackEquipCheck) return;
  PlayerEquipConfirm& check = *playerBackpackEquipCheck;
  if (check.button) check.button->Owner().SetActive(true);
  Guarded("装备详情", [&] {
    check.Set(*list[static_cast<std::size_t>(index)], "确定", [&check] { check.Close(); }, nullptr);
    check.Open();
  });
}

std::string PlayerBackpack::AttrAppend(const engine::OrderedMap<Battle::BattleAttr, int>& input) {
  std::string lines;
  for (const auto& [attr, value] : input) {
    const auto* name = Battle::Base::AttrName.Find(attr);
    lines += AttrText::Line(name ? *name : std::string(), value);
  }
  return lines;
}

engine::Routine PlayerBackpack::TakeOffEquip(int input) {
  if (loadDataWindow) loadDataWindow->Open(LoadDataWindow::kWorking);
  co_await engine::Delay(50);
  Guarded("卸下装备", [this, input] {
    Data::EquipClass::Piece now;
    // The piece in now is used only when the call returns true; appending it keeps the positions
    // of the other pieces.
    if (Player::Equip.卸下(static_cast<EnumGroup::Equip>(input), now)) Player::EquipList.push_back(now);
    // Fill is called directly, not through SwitchButton, so the list is not scrolled back to the
    // top. On another tab there are no equipment cards to renew.
    if (_item == 0) Fill(0);
    CloseItemCheck();
    RefreshPanels();
  });
  co_await engine::Delay(50);
  if (loadDataWindow) loadDataWindow->Close();
}

engine::Routine PlayerBackpack::WearEquip(int input) {
  if (loadDataWindow) loadDataWindow->Open(LoadDataWindow::kWorking);
  co_await engine::Delay(50);
  Guarded("穿戴装备", [this, input] {
    auto& list = Player::EquipList;
    // The input is a position in the equipment list, so it is acted on only while tab 0 is the
    // current one.
    if (_item == 0 && input >= 0 && static_cast<std::size_t>(input) < list.size()) {
      const auto position = static_cast<std::size_t>(input);
      // A copy of the shared pointer: it keeps the piece alive through the push_back and erase
      // below.
      const auto entry = list[position];
      const auto* row = entry ? Sys::JsReader::EquipTables.Find(entry->ID) : nullptr;
      // A missing entry or table row gives type 0, which lies outside 10 to 13 and ends in the
      // warning with the list unchanged.
      const int type = row ? row->EquipType : 0;
      Data::EquipClass::Piece now;
      if (type >= 10 && type <= 13) {
        // The piece handed back is appended before the erase, so position still points at the one
        // put on: taking B from [A, B, C] and getting X back gives [A, B, C, X], then [A, C, X]. C
        // has moved from 2 to 1, so the cards must be filled again.
        if (Player::Equip.装备(static_cast<EnumGroup::Equip>(type), entry, now)) list.push_back(now);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(position));
        Fill(0);
      } else {
        engine::Log::Warning("[{}] 装备 {} 没有可穿戴的槽位, 未穿戴", LOGTag, entry ? entry->ID : 0);
      }
    }
    CloseItemCheck();
    RefreshPanels();
  });
  co_await engine::Delay(50);
  if (loadDataWindow) loadDataWindow->Close();
}

FilterButton* PlayerBackpack::Tab(int id) const {
  switch (id) {
    case 0: return filterButton1.Get();
    case 1: return filterButton2.Get();
    case 2: return filterButton3.Get();
    default: return filterButton4.Get();
  }
}

void PlayerBackpack::Fill(int id) {
  if (!itemContent) return;
  std::size_t used = 0;
  switch (id) {
    case 0:
      used = FillWith<Item::EquipCache>(
          Data::GlobalFunc::RefEquip(Player::EquipList), Player::EquipList,
          [this](BackpackCard& card, const Item::EquipCache& entry) {
            // FillWith has just set this to true; put runs last and overrides it for equipment.
            card.IsItem = false;
            card.ItemType = EnumGroup::ItemType::装备;
            card.Refuse(entry.Table->Name, "UI/Goods/equip/" + entry.Table->Icon, entry.Table->Quality,
                        entry.Save->RefinedCount);
            const int index = card.Index;
            card.iButton->AddListener([this, index] { OpenEquipInfo(index); });
          });
      break;
    case 1:
      used = FillStacks<Item::ItemCache>(Data::GlobalFunc::RefItem(Player::ItemList), Player::ItemList,
                                         EnumGroup::ItemType::材料, "UI/Goods/guwu/");
      break;
    case 2:
      used = FillStacks<Item::GiftCache>(Data::GlobalFunc::RefGifts(Player::GiftList), Player::GiftList,
                                         EnumGroup::ItemType::礼物, "UI/Goods/gift/");
      break;
    default:
      used = FillStacks<Item::FoodCache>(Data::GlobalFunc::RefFoods(Player::FoodList), Player::FoodList,
                                         EnumGroup::ItemType::食物, "UI/Goods/foods/");
      break;
  }
  // After 10 cards on one tab and 4 on the next, children 4 to 9 are made invisible and deaf to
  // presses but kept for later.
  for (std::size_t i = used; i < itemContent->ChildCount(); ++i) Usable(*itemContent->Child(i), false);
}

// Walks both lists once. Entries match by pointer, not by id, so two pieces with the same id keep
// their own positions. For a list [a, b, c] whose join lacks b, c goes into the second card with
// Index 2.
template <class Cache, class Entry>
std::size_t PlayerBackpack::FillWith(const std::vector<Cache>& caches, const std::vector<std::shared_ptr<Entry>>& list,
                                     const std::function<void(BackpackCard&, const Cache&)>& put) {
  std::size_t used = 0;
  std::size_t position = 0;
  for (const Cache& entry : caches) {
    // The join keeps the list's order and only leaves entries out, so the entry lies further on.
    while (position < list.size() && list[position] != entry.Save) ++position;
    const int quality = entry.Table->Quality;
    if (!Data::GlobalData::QualitySprite.Contains(quality)) {
      engine::Log::Error("[{}] 物品 {} 的品质 {} 没有边框图片, 不显示", LOGTag, entry.Save->ID, quality);
      continue;
    }
    BackpackCard* card = CardAt(used);
    if (!card) break;
    ++used;
    card->Index = static_cast<int>(position);
    card->ID = entry.Save->ID;
    card->IsItem = true;
    if constexpr (!std::is_same_v<Entry, Item::EquipSave>) card->Quantity = entry.Save->Quantity;
    // Reused cards still carry the listener of their former entry.
    card->iButton->RemoveAllListeners();
    put(*card, entry);
  }
  return used;
}

template <class Cache, class Entry>
std::size_t PlayerBackpack::FillStacks(const std::vector<Cache>& caches, const std::vector<std::shared_ptr<Entry>>& list,
                                       EnumGroup::ItemType type, const std::string& folder) {
  return FillWith<Cache>(caches, list, [this, type, &folder](BackpackCard& card, const Cache& entry) {
    card.ItemType = type;
    card.Refuse(entry.Table->Name, folder + entry.Table->Icon, entry.Table->Quality);
    const int index = card.Index;
    // The press comes after the fill, when the joined list may be gone, so the listener holds its
    // own copy of entry and given points into that copy.
    card.iButton->AddListener([this, entry, index] {
      const Cache* given = &entry;
      if constexpr (std::is_same_v<Cache, Item::ItemCache>) OpenItemInfo(given, nullptr, nullptr, index);
      if constexpr (std::is_same_v<Cache, Item::FoodCache>) OpenItemInfo(nullptr, given, nullptr, index);
      if constexpr (std::is_same_v<Cache, Item::GiftCache>) OpenItemInfo(nullptr, nullptr, given, index);
    });
  });
}

// Counts every child, the invisible ones included, so a card hidden by Fill is used again before a
// new one is made.
BackpackCard* PlayerBackpack::CardAt(std::size_t position) {
  engine::GameObject& object = position < itemContent->ChildCount()
                                   ? *itemContent->Child(position)
                                   : engine::Assets::Current().Instantiate("BackpackCard", *itemContent);
  auto* card = object.GetComponent<BackpackCard>();
  if (!card || !card->iButton) {
    engine::Log::Error("[{}] BackpackCard 模板没有物品卡片组件或按钮", LOGTag);
    return nullptr;
  }
  Usable(object, true);
  object.SetActive(true);
  return card;
}

void PlayerBackpack::ScrollToTop() {
  if (itemScrollRect) itemScrollRect->SetNormalizedPosition({0, 1});
}

// The step runs to its end before this returns, so callers may capture locals by reference.
// Exceptions not derived from std::exception pass through.
void PlayerBackpack::Guarded(const char* what, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& e) {
    engine::Log::Error("[{}] {}失败: {}", LOGTag, what, e.what());
  }
}

void PlayerBackpack::RefreshPanels() {
  if (uiManager) uiManager->RefreshPlayerState();
}

void PlayerBackpack::CloseItemCheck() {
  if (playerBackpackCheck) playerBackpackCheck->Close();
}

}  // namespace UI
