/*
 * Runs the smithy window, where materials are spent to raise a piece of equipment star by star.
 * The player places a piece through its popup (PlaceEquip), picks a material and amount
 * (ChooseMaterial, then PushItem for the preview), and Refined applies the result. The two slots
 * hold the current choice, and Rr turns the equipment slot's position back into the piece from the
 * player's list. Cards are reused between the two tabs, so each fill resets a card before use and
 * dims the placed piece again.
 */
#include "game/windows/RefiningWindow.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/NumberText.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/tasks/Wait.h"
#include "engine/widgets/CanvasGroup.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/events/EventManager.h"
#include "game/events/MsgEvents.h"
#include "game/state/GameSaveMaster.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/IntRange.h"
#include "game/ui/UIManager.h"
#include "game/ui/WindowForms.h"
#include "game/windows/BackpackCard.h"
#include "game/windows/QualityText.h"
#include "game/windows/RefiningProgress.h"

namespace UI::Refining {

namespace {

using Player = Data::GameSave::Player;

constexpr const char* kEmpty = "请放入装备";
constexpr const char* kEquipIcons = "UI/Goods/equip/";
constexpr const char* kItemIcons = "UI/Goods/guwu/";
// A piece with this many stars is finished: it is left out of the list, and RefiningProgress has
// no next star for it.
constexpr int kMaxStars = 6;

// A card's look and input: alpha, and whether it reacts to and stops presses.
void Look(engine::GameObject& card, float alpha, bool input) {
  auto& group = card.GetOrAddComponent<engine::CanvasGroup>();
  group.alpha = alpha;
  group.interactable = input;
  group.blocksRaycasts = input;
}

// With shown at 2, pictures 0 and 1 are lit and the others hidden; a count beyond the row lights
// all of it.
void ShowStars(const std::vector<engine::Ref<engine::Image>>& row, int shown) {
  for (std::size_t i = 0; i < row.size(); ++i)
    if (row[i]) row[i]->Owner().SetActive(static_cast<int>(i) < shown);
}

// The table row of a listed good that a card can show, or none (logged): the good must have a row
// and its quality a frame.
template <class Row>
const Row* ShownRow(const engine::OrderedMap<int, Row>& table, int id, const char* list) {
  const Row* row = table.Find(id);
  if (!row)
    engine::Log::Error("[{}] {} 的物品 {} 不在物品表中, 不显示", RefiningWindow::logTag, list, id);
  else if (!Data::GlobalData::QualitySprite.Contains(row->Quality))
    engine::Log::Error("[{}] 物品 {} 的品质 {} 没有边框图片, 不显示", RefiningWindow::logTag, id, row->Quality);
  else
    return row;
  return nullptr;
}

// A material without a table row counts as 0 points.
int MaterialValue(int id) {
  const auto* row = Sys::JsReader::ItemTables.Find(id);
  return row ? row->RefinedValue : 0;
}

// A star: progress back to 0, one drawn bonus of the row's refining list, and a tenth of each base
// value of the row (the tenth in single precision) added to the piece's own.
void Upgrade(Data::ItemData::EquipSave& piece, const Data::ItemData::EquipTable& row) {
  ++piece.RefinedCount;
  // Points beyond the need are not carried over: reaching a need of 120 with 150 points still
  // restarts at 0.
  piece.RefinedValue = 0;
  if (!row.Refined.Empty()) {
    const int k = engine::Random::Next(0, static_cast<int>(row.Refined.Size()));
    const auto& [attr, value] = row.Refined.EntryAt(static_cast<std::size_t>(k));
    // Drawing a bonus the piece already has raises its value instead of adding a second entry.
    piece.Refined[attr] += value;
  }
  // Only attributes the piece already has grow, and the tenth is floored: a base of 57 adds 5, a
  // base of 9 adds nothing. The base comes from the table row, so earlier stars do not enlarge
  // later steps.
  for (auto& [attr, value] : piece.Attr)
    if (const double* base = row.AttrList.Find(attr)) value += std::floor(*base * static_cast<double>(0.1f));
}

}  // namespace

void RefiningWindow::Open() { OpenSequence(); }

void RefiningWindow::Close() { CloseSequence(); }

engine::Routine RefiningWindow::OpenSequence() {
  if (loadDataWindow) loadDataWindow->Open(LoadDataWindow::kWorking);
  co_await engine::Delay(20);
  // Guarded keeps an exception from a step inside the sequence, so the overlay opened above is
  // still closed below. A throw skips the rest of this block.
  Guarded("开启", [this] {
    // The slots are emptied before the list is filled, so no card stays dimmed for a piece that
    // was slotted when the window last closed.
    EmptyEquipSlot();
    if (setItemSlot) setItemSlot->IsEquip(nullptr, -1);
    // The list is filled before the window is shown.
    SwitchButton(0);
    WindowForms::OpenStandard(Owner(), overLayer.Get());
    if (refiningGoldText) refiningGoldText->text = "0";
    // With both slots empty the button offers no upgrade left from the last visit.
    if (btnText) btnText->text = "精炼";
    // The slot's tap looks up the placed piece when pressed, so one listener serves whichever
    // piece is placed later.
    if (setEquipSlot) setEquipSlot->EventCall([this] { OpenEquipInfoInSlot(); });
  });
  co_await engine::Delay(60);
  if (loadDataWindow) loadDataWindow->Close();
}

engine::Routine RefiningWindow::CloseSequence() {
  if (loadDataWindow) loadDataWindow->Open(LoadDataWindow::kWorking);
  co_await engine::Delay(25);
  WindowForms::CloseStandard(Owner(), overLayer.Get());
  // With the cards gone, the next opening builds its list from the template again.
  if (itemContent) itemContent->DestroyChildren();
  co_await engine::Delay(65);
  // Saving happens while the overlay is still up; it is released only after this call and a short
  // wait.
  Data::GameSave::Master::SaveAll();
  co_await engine::Delay(10);
  if (loadDataWindow) loadDataWindow->Close();
}

void RefiningWindow::SwitchButton(int id) {
  // A switch that arrives while a list is being filled is dropped, since both fills write to the
  // same container.
  if (_loadLock) return;
  if (id == 0 || id == 1) {
    const bool items = id == 1;
    if (filterButton1) filterButton1->ChangeActive(!items, items ? buttonDisImage : buttonNorImage);
    if (filterButton2) filterButton2->ChangeActive(items, items ? buttonNorImage : buttonDisImage);
    _loadLock = true;
    // Guarded swallows standard exceptions from the fill, so the lock is released afterwards and
    // the tabs stay usable.
    Guarded("填充列表", [this, items] { items ? RefreshItemList() : RefreshEquipList(); });
    _loadLock = false;
    // Refined reads this flag to decide whether the material list on show has to be rebuilt.
    _IsItemPage = items;
  }
  if (itemScrollRect) itemScrollRect->SetNormalizedPosition({0, 1});
}

// Gives the card at that position, reusing a child or making one more from the template. Callers
// check itemContent first and pass their running count of used cards, so at most one card is added
// per call. Null means the template is unusable, and the fill stops there.
BackpackCard* RefiningWindow::CardAt(std::size_t position) {
  engine::GameObject& object = position < itemContent->ChildCount()
                                   ? *itemContent->Child(position)
                                   : engine::Assets::Current().Instantiate("BackpackCard", *itemContent);
  auto* card = object.GetComponent<BackpackCard>();
  if (!card || !card->iButton) {
    engine::Log::Error("[{}] BackpackCard 模板没有物品卡片组件或按钮", logTag);
    return nullptr;
  }
  object.SetActive(true);
  // Undoes the hiding or dimming left by an earlier fill.
  Look(object, 1, true);
  // Without this a reused card would also run the tap of the entry it showed before.
  card->iButton->RemoveAllListeners();
  return card;
}

// Leftover cards stay active but become transparent and ignore input, ready for CardAt to use
// again.
void RefiningWindow::HideCardsFrom(std::size_t used) {
  for (std::size_t i = used; i < itemContent->ChildCount(); ++i) Look(*itemContent->Child(i), 0, false);
}

void RefiningWindow::RefreshEquipList() {
  if (!itemContent) return;
  const auto& list = Player::EquipList;
  std::size_t used = 0;
  for (std::size_t p = 0; p < list.size(); ++p) {
    // Finished pieces are skipped, so card positions and list positions drift apart: if entry 1 of
    // three has six stars, the second card carries Index 2.
    if (!list[p] || list[p]->RefinedCount == kMaxStars) continue;
    const auto* row = ShownRow(Sys::JsReader::EquipTables, list[p]->ID, "Player.EquipList");
    if (!row) continue;
    BackpackCard* card = CardAt(used);
    if (!card) break;
    ++used;
    const int index = static_cast<int>(p);
    card->Index = index;
    card->IsItem = false;
    card->ID = list[p]->ID;
    card->Refuse(row->Name, kEquipIcons + row->Icon, row->Quality, list[p]->RefinedCount);
    // The list position is captured by value, so each card opens its own piece.
    card->iButton->AddListener([this, index] { OpenEquipInfo(index); });
  }
  HideCardsFrom(used);
  // CardAt has just restored full alpha and input to every used card, so the placed piece must be
  // dimmed again.
  RefRefiningEquip();
}

void RefiningWindow::RefreshItemList() {
  if (!itemContent) return;
  const auto& list = Player::ItemList;
  std::size_t used = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Empty entries and goods that cannot be shown are passed over without using up a card.
    const auto* row = list[i] ? ShownRow(Sys::JsReader::ItemTables, list[i]->ID, "Player.ItemList") : nullptr;
    if (!row) continue;
    BackpackCard* card = CardAt(used);
    if (!card) break;
    ++used;
    const int index = static_cast<int>(i);
    card->Index = index;
    card->ID = list[i]->ID;
    // RefRefiningEquip and DownRefiningEquip skip cards with this flag; otherwise a material whose
    // position equals the placed piece's would be dimmed.
    card->IsItem = true;
    card->Quantity = list[i]->Quantity;
    card->Refuse(row->Name, kItemIcons + row->Icon, row->Quality);
    card->iButton->AddListener([this, index] { ChooseMaterial(index); });
  }
  HideCardsFrom(used);
}

void RefiningWindow::RefRefiningEquip() {
  // With no piece placed there is no card to dim.
  if (!itemContent || !Rr()) return;
  for (std::size_t i = 0; i < itemContent->ChildCount(); ++i) {
    engine::GameObject& object = *itemContent->Child(i);
    const auto* card = object.GetComponent<BackpackCard>();
    const auto* group = object.GetComponent<engine::CanvasGroup>();
    // Only a shown equipment card shows the piece; hidden ones keep an old position.
    if (card && !card->IsItem && card->Index == setEquipSlot->index && group && group->alpha > 0)
      Look(object, 0.5f, false);
  }
}

// Gives the card of that equipment position its full look and input back. It must run while the
// old position is still known, before the slot is changed or emptied.
void RefiningWindow::DownRefiningEquip(int index) {
  if (!itemContent) return;
  for (std::size_t i = 0; i < itemContent->ChildCount(); ++i) {
    engine::GameObject& object = *itemContent->Child(i);
    const auto* card = object.GetComponent<BackpackCard>();
    const auto* group = object.GetComponent<engine::CanvasGroup>();
    if (card && !card->IsItem && card->Index == index && group && group->alpha > 0) Look(object, 1, true);
  }
}

// The second row previews the next star: with 2 stars the rows light 2 and 3 pictures.
void RefiningWindow::SetStar(int star) {
  ShowStars(beforeStar, star);
  ShowStars(afterStar, star + 1);
}

void RefiningWindow::OpenEquipInfo(int index) {
  const auto& list = Player::EquipList;
  // The position was captured when the card was filled, so it is checked against the list as it is
  // now.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size() || !list[static_cast<std::size_t>(index)]) {
    engine::Log::Error("[{}] 装备列表中没有第 {} 项", logTag, index);
    return;
  }
  if (!playerBackpackEquipCheck) return;
  PlayerEquipConfirm& check = *playerBackpackEquipCheck;
  if (check.button) check.button->Owner().SetActive(true);
  Guarded("装备详情", [&] {
    check.Set(*list[static_cast<std::size_t>(index)], "放置", [this, index] { PlaceEquip(index); }, nullptr);
    check.Open();
  });
}

void RefiningWindow::PlaceEquip(int index) {
  const auto& list = Player::EquipList;
  // The popup closes first, so it also goes away when the piece is refused below.
  if (playerBackpackEquipCheck) playerBackpackEquipCheck->Close();
  if (index < 0 || static_cast<std::size_t>(index) >= list.size() || !list[static_cast<std::size_t>(index)]) return;
  const Piece& piece = list[static_cast<std::size_t>(index)];
  // Checked before the slot or any card is touched, so a refused piece leaves an earlier one in
  // place.
  const auto next = RefiningProgress::Of(*piece);
  if (!next) {
    engine::Log::Warning("[{}] 装备 {} 的品质没有精炼行, 或精炼星数 {} 不在 0 到 5 之间, 不能放入", logTag, piece->ID,
                         piece->RefinedCount);
    return;
  }
  // Placing a second piece replaces the first, whose card is brightened here while the slot still
  // holds its position.
  if (Rr()) DownRefiningEquip(setEquipSlot->index);
  Guarded("放入装备", [&] {
    if (setEquipSlot) setEquipSlot->IsEquip(piece.get(), index);
    SetStar(piece->RefinedCount);
    // With 45 points against a need of 60 the text ends in "75%" and the bar is filled to 0.75.
    ShowProgress("进度 " + RefiningProgress::Shown(piece->RefinedValue, next->need),
                 RefiningProgress::Fill(piece->RefinedValue, next->need));
  });
  RefRefiningEquip();
}

void RefiningWindow::OpenEquipInfoInSlot() {
  const Piece piece = Rr();
  if (!piece || !playerBackpackEquipCheck) return;
  PlayerEquipConfirm& check = *playerBackpackEquipCheck;
  if (check.button) check.button->Owner().SetActive(true);
  Guarded("装备详情", [&] {
    check.Set(*piece, "卸下", [this] { TakeOffEquip(); }, nullptr);
    check.Open();
  });
}

void RefiningWindow::TakeOffEquip() {
  // The position is read before EmptyEquipSlot sets it to -1.
  if (setEquipSlot) DownRefiningEquip(setEquipSlot->index);
  EmptyEquipSlot();
  if (playerBackpackEquipCheck) playerBackpackEquipCheck->Close();
}

void RefiningWindow::EmptyEquipSlot() {
  // Position -1 with no piece marks the slot as empty.
  if (setEquipSlot) setEquipSlot->IsEquip(nullptr, -1);
  ShowProgress(kEmpty, 0);
}

void RefiningWindow::ShowProgress(const std::string& text, float fill) {
  if (refiningValueText) refiningValueText->text = text;
  if (refiningValueSlide) refiningValueSlide->fillAmount = fill;
}

void RefiningWindow::ChooseMaterial(int index) {
  const Piece piece = Rr();
  const auto& list = Player::ItemList;
  // A material can be picked only once a piece is placed, because the picker needs that piece's
  // progress and need.
  if (!piece || !itemSelectWindow || index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
  const auto& stack = list[static_cast<std::size_t>(index)];
  const auto* row = stack ? Sys::JsReader::ItemTables.Find(stack->ID) : nullptr;
  const auto next = RefiningProgress::Of(*piece);
  if (!row || !next) return;
  ItemSelectWindow& picker = *itemSelectWindow;
  if (OfficeCard* icon = picker.icon.Get()) {
    if (icon->ItemImage) icon->ItemImage->SetSprite(kItemIcons + row->Icon);
    QualityText::PutFrame(icon->ItemBackgroundImage.Get(), row->Quality);
    icon->Quantity = stack->Quantity;
    icon->Refuse(row->Name);
  }
  // The picker is given the current points, the points per unit, the need and the stack size,
  // which bounds what the player owns.
  picker.Set(index, stack->ID, piece->RefinedValue, row->RefinedValue, next->need, stack->Quantity);
  picker.Open();
}

// Puts the picked amount into the material slot and previews its effect; nothing is spent and the
// piece is not changed until Refined.
void RefiningWindow::PushItem(int index, int count, int id) {
  const Data::ItemData::ItemSave entry{id, count};
  if (!setItemSlot) return;
  // The entry is a local object, so the pointer is valid only during this call.
  setItemSlot->IsItem(&entry, index);
  const Piece piece = setItemSlot->Holds() ? Rr() : nullptr;
  const auto next = piece ? RefiningProgress::Of(*piece) : std::nullopt;
  if (!next) return;
  // Converting count first makes the product a double, so it cannot overflow an int.
  const double added = static_cast<double>(count) * MaterialValue(id);
  const int after = RefiningProgress::Percent(piece->RefinedValue + added, next->need);
  // With 30 points, a need of 120 and two units worth 50 each, the text shows 108% and +83%, the
  // gold label shows the price and the button reads "升级".
  ShowProgress(RefiningProgress::Gain(piece->RefinedValue, added, next->need),
               RefiningProgress::Fill(piece->RefinedValue + added, next->need));
  if (refiningGoldText) refiningGoldText->text = after < 100 ? "0" : engine::NumberText::Label(next->price);
  if (btnText) btnText->text = after >= 100 ? "升级" : "精炼";
}

// Applies the previewed step: below 100 percent the points are stored on the piece, from 100
// percent gold is paid and a star is added. In both cases the material is then removed and its
// slot emptied.
void RefiningWindow::Refined() {
  const Piece piece = Rr();
  if (!piece || !setItemSlot || !setItemSlot->Holds()) return;
  const auto next = RefiningProgress::Of(*piece);
  const auto* row = Sys::JsReader::EquipTables.Find(piece->ID);
  if (!next || !row) return;
  // Amount and id are copied out because the slot is emptied at the end, and removal from the
  // inventory needs them.
  const int count = setItemSlot->count;
  const int id = setItemSlot->id;
  const double points = static_cast<double>(count) * MaterialValue(id) + piece->RefinedValue;
  bool emptied = false;
  // The same floored percentage decides here as in PushItem, so the result matches the button's
  // text.
  if (RefiningProgress::Percent(points, next->need) < 100) {
    piece->RefinedValue = Data::IntRange::Truncate(points);
  } else {
    // Gold is checked before anything changes, so returning here leaves the piece, the material
    // and both slots as they were.
    if (Player::GetMoney() < next->price) {
      EventManager::Broadcast(Event::Msg::Push{{}, "金币不足"});
      return;
    }
    Player::DelMoney(next->price);
    Upgrade(*piece, *row);
    if (playerBackpackEquipCheck) {
      PlayerEquipConfirm& check = *playerBackpackEquipCheck;
      if (check.button) check.button->Owner().SetActive(true);
      Guarded("装备详情", [&] {
        // The popup now shows the upgraded piece, and its button merely closes it.
        check.Set(*piece, "确定", [&check] { check.Close(); }, nullptr);
        check.Open();
      });
    }
    if (piece->RefinedCount == kMaxStars) {
      // A finished piece leaves the slot. The flag keeps the progress display below from
      // overwriting the empty-slot text; the local shared pointer still gives access to the piece
      // for its stars.
      EmptyEquipSlot();
      emptied = true;
    }
  }
  if (refiningGoldText) refiningGoldText->text = "0";
  SetStar(piece->RefinedCount);
  // The progress against the need of the stars the piece had.
  if (!emptied)
    ShowProgress(RefiningProgress::Shown(piece->RefinedValue, next->need),
                 RefiningProgress::Fill(piece->RefinedValue, next->need));
  if (btnText) btnText->text = "精炼";
  Player::DelListIDItem(id, count);
  setItemSlot->IsItem(nullptr, -1);
  // Spending material changes the stacks, so the cards are rebuilt when the material tab is on
  // show.
  if (_IsItemPage) Guarded("填充列表", [this] { RefreshItemList(); });
  if (uiManager) uiManager->RefreshPlayerState();
}

// The placed piece, looked up by position on each call, or null when the slot is unbound, empty or
// holds an item.
RefiningWindow::Piece RefiningWindow::Rr() const {
  if (!setEquipSlot || setEquipSlot->isItem || !setEquipSlot->Holds()) return nullptr;
  const auto& list = Player::EquipList;
  // A negative position turns into a huge unsigned number, so the size check below rejects it too.
  const auto position = static_cast<std::size_t>(setEquipSlot->index);
  return position < list.size() ? list[position] : nullptr;
}

// Only exceptions derived from std::exception are caught and logged; others pass through. Whatever
// the step did before throwing stays done.
void RefiningWindow::Guarded(const char* what, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& e) {
    engine::Log::Error("[{}] {}失败: {}", logTag, what, e.what());
  }
}

}  // namespace UI::Refining
