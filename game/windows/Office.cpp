/*
 * Lists the player's loot stacks as cards, adds up what is ticked and turns a sale into money.
 * Calc rebuilds everything from the item list: the cards, the sums and ids per quality, and an
 * empty selection. Card presses go through InputOrOut, which keeps _gold and _sellList in step;
 * both kinds of sale end in Sale, which pays, removes the stacks and calls Calc again, so ticks do
 * not outlast a sale.
 */
#include "game/windows/Office.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/NumberText.h"
#include "engine/log/Log.h"
#include "engine/tasks/Wait.h"
#include "game/data/GlobalData.h"
#include "game/data/JsonReader.h"
#include "game/events/AudioEvents.h"
#include "game/events/EventManager.h"
#include "game/events/PlayerEvents.h"
#include "game/state/GameSaveMaster.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GlobalFunc.h"
#include "game/state/IntRange.h"
#include "game/ui/WindowForms.h"
#include "game/windows/OfficeCard.h"
#include "game/windows/OfficeExchange.h"

namespace UI {

namespace {
// Stacks of this quality are passed over without a warning, unlike those that lack a price.
constexpr int kRelic = 6;
constexpr const char* kLootIcons = "UI/Goods/guwu/";
constexpr std::uint16_t kSaleSound = 1;
}  // namespace

void Office::Init() {
  if (contentOfficeItemList) contentOfficeItemList->DestroyChildren();
}

void Office::Open() {
  Calc();
  WindowForms::OpenStandard(Owner(), overLayer.Get());
}

void Office::Close() {
  if (overLayer) {
    WindowForms::Play(*overLayer, "FadeOut");
    WindowForms::TakeInput(*overLayer, false);
  }
  WindowForms::Play(Owner(), "Close");
  WindowForms::TakeInput(Owner(), false);
  if (officeExchange) officeExchange->Close();
}

// Counts active children only: hidden cards are skipped, and a new card is made under the list
// once the active ones run out. The caller must have checked the content list, and gets null if
// the template lacks the component.
OfficeCard* Office::CardAt(std::size_t shown) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < contentOfficeItemList->ChildCount(); ++i) {
    engine::GameObject* child = contentOfficeItemList->Child(i);
    if (!child->ActiveSelf()) continue;
    if (seen++ == shown) return child->GetComponent<OfficeCard>();
  }
  auto& object = engine::Assets::Current().Instantiate("OfficeCard", *contentOfficeItemList);
  return object.GetComponent<OfficeCard>();
}

void Office::Calc() {
  if (officeExchange) officeExchange->ResetSelect();
  Count.fill(0);
  for (auto& ids : Group) ids.clear();
  _gold = 0;
  _sellList.clear();
  if (Gold) Gold->text = "0";
  if (exchangeBtn) exchangeBtn->interactable = false;
  if (!contentOfficeItemList) return;

  std::size_t shown = 0;
  for (const auto& entry : Data::GlobalFunc::RefItem(Data::GameSave::Player::ItemList)) {
    const int quality = entry.Table->Quality;
    if (quality == kRelic) continue;
    const auto* gold = Data::JsonReader::GoldUseList.Find(quality);
    if (quality < 1 || quality > kQualities || !gold) {
      engine::Log::Warning("[{0}] 物品 {1} 的品质 {2} 在金币表中没有出售价格, 办事处不收购", LOGTag, entry.Save->ID,
                           quality);
      continue;
    }
    OfficeCard* card = CardAt(shown);
    if (!card) {
      engine::Log::Error("[{}] OfficeCard 模板没有堆叠卡片组件", LOGTag);
      break;
    }
    ++shown;
    card->Owner().SetActive(true);
    if (card->ItemImage) card->ItemImage->SetSprite(kLootIcons + entry.Table->Icon);
    if (const auto* frame = Data::GlobalData::QualitySprite.Find(quality); frame && card->ItemBackgroundImage)
      card->ItemBackgroundImage->SetSprite(*frame);
    card->ID = entry.Save->ID;
    card->Quantity = entry.Save->Quantity;
    card->Refuse(entry.Table->Name);
    card->Price = Data::IntRange::Mul(gold->SellPrice, card->Quantity);
    card->SetSelect(false);
    if (card->Btn) {
      card->Btn->RemoveAllListeners();
      card->Btn->AddListener([this, card] { card->SetSelect(InputOrOut(card->ID, card->Price)); });
    }
    // Quality 3 lands in position 2; a sell price of 10 and 4 pieces add 40 to Count[2].
    const auto position = static_cast<std::size_t>(quality - 1);
    Group[position].push_back(card->ID);
    Count[position] = Data::IntRange::Add(Count[position], card->Price);
  }
  // Hides leftovers from a longer earlier list: with 5 active cards and 3 stacks, the fourth and
  // fifth are switched off. The counter moves for active children only, matching CardAt.
  std::size_t seen = 0;
  for (std::size_t i = 0; i < contentOfficeItemList->ChildCount(); ++i) {
    engine::GameObject* child = contentOfficeItemList->Child(i);
    if (child->ActiveSelf() && seen++ >= shown) child->SetActive(false);
  }
}

bool Office::InputOrOut(int id, int price) {
  const auto found = std::find(_sellList.begin(), _sellList.end(), id);
  const bool ticked = found == _sellList.end();
  if (ticked) {
    _sellList.push_back(id);
    // The card passes the same price when ticking and unticking, which is what brings _gold back
    // to its earlier sum.
    _gold = Data::IntRange::Add(_gold, price);
  } else {
    _sellList.erase(found);
    _gold = Data::IntRange::Sub(_gold, price);
  }
  if (Gold) Gold->text = engine::NumberText::Label(_gold);
  if (exchangeBtn) exchangeBtn->interactable = _gold > 0;
  return ticked;
}

// Sale gets its own copy of the ids, because Calc clears _sellList while the sale is running.
engine::Routine Office::Sell() { return Sale(_gold, _sellList); }

engine::Routine Office::SellSelectQuality(std::array<bool, kQualities> input) {
  int gold = 0;
  std::vector<int> ids;
  for (std::size_t i = 0; i < input.size(); ++i) {
    if (!input[i]) continue;
    // With qualities 2 and 3 chosen, this takes Count[1] + Count[2] and both id groups; single
    // ticks play no part.
    gold = Data::IntRange::Add(gold, Count[i]);
    ids.insert(ids.end(), Group[i].begin(), Group[i].end());
  }
  return Sale(gold, std::move(ids));
}

engine::Routine Office::Sale(int gold, std::vector<int> ids) {
  if (loadDataWindow) loadDataWindow->Open(LoadDataWindow::kWorking);
  Event::Audio::clickButton sound;
  sound.Type = kSaleSound;
  EventManager::Broadcast(sound);
  co_await engine::Delay(150);
  Data::GameSave::Player::AddMoney(gold);
  Data::GameSave::Player::DelListIDItem(ids);
  // Has to follow the removal, or the sold stacks would get cards and sums again.
  Calc();
  // Saved after both the payment and the removal, so the save holds the whole sale.
  Data::GameSave::Master::SaveAll();
  EventManager::Broadcast(Event::Player::RefPlayerStatus{});
  co_await engine::Delay(300);
  if (loadDataWindow) loadDataWindow->Close();
}

}  // namespace UI
