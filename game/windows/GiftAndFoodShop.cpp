/*
 * Keeps each tab's stock as a static list of offers, shows it as cards and sells from it by
 * position. A draw replaces the list and refills the cards; a card's press opens the popup for its
 * index, and the popup's button buys at that same index. Purchases change the player state in
 * memory, and closing the window saves it. A restock passes through an event subscription that
 * lasts from the request to the video's end.
 */
#include "game/windows/GiftAndFoodShop.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/events/EventManager.h"
#include "game/events/MsgEvents.h"
#include "game/events/PlayerEvents.h"
#include "game/platform/VexAd.h"
#include "game/state/GameSaveMaster.h"
#include "game/state/GameSavePlayer.h"
#include "game/ui/WindowForms.h"
#include "game/windows/ShopCard.h"
#include "game/windows/ShopDraw.h"

namespace UI {

using Player = Data::GameSave::Player;

std::vector<GiftAndFoodShop::Offer> GiftAndFoodShop::GiftPrice;
std::vector<GiftAndFoodShop::Offer> GiftAndFoodShop::FoodPrice;
bool GiftAndFoodShop::_adRef = false;

namespace {
void Toast(std::string text) { EventManager::Broadcast(Event::Msg::Push{{}, std::move(text)}); }
}  // namespace

// A window destroyed while a video is pending would otherwise leave a subscription pointing at it.
GiftAndFoodShop::~GiftAndFoodShop() { EventManager::Unregister(this, &GiftAndFoodShop::GetRandomLis); }

void GiftAndFoodShop::Init() {
  RandomGiftList(0);
  RandomFoodList(0);
  RefGiftUI();
}

std::vector<GiftAndFoodShop::Offer> GiftAndFoodShop::Draw(const char* shop, int offset,
                                                          const engine::OrderedMap<int, std::vector<int>>& lists,
                                                          const engine::OrderedMap<int, int>& prices) {
  // A tier without a price row is drawn again, like one without ids.
  auto tierIds = [&](int tier) -> const std::vector<int>* {
    // The draw counts tiers from 0 and the tables count qualities from 1, so tier 0 reads row 1.
    return prices.Find(tier + 1) ? lists.Find(tier + 1) : nullptr;
  };
  std::vector<Offer> offers;
  for (int id : ShopDraw::DistinctIds(shop, ShopDraw::RowPosition(offset, _adRef), tierIds)) {
    // The draw yields bare ids, so the quality is looked up again to find the price. An id listed
    // under several qualities takes the first priced one in table order, and the break keeps it to
    // one offer.
    for (const auto& [quality, ids] : lists) {
      const int* price = prices.Find(quality);
      if (price && std::find(ids.begin(), ids.end(), id) != ids.end()) {
        offers.push_back({id, *price});
        break;
      }
    }
  }
  return offers;
}

void GiftAndFoodShop::RandomGiftList(int offset) {
  // The list is replaced before the refill, because the cards are built from it and carry
  // positions in it.
  GiftPrice = Draw(LOGTag, offset, Sys::JsReader::QualityGift, Sys::JsReader::BuyGift);
  RefGiftUI();
}

void GiftAndFoodShop::RandomFoodList(int offset) {
  FoodPrice = Draw(LOGTag, offset, Sys::JsReader::QualityFood, Sys::JsReader::BuyFood);
  RefFoodUI();
}

template <class Row>
void GiftAndFoodShop::Fill(engine::GameObject* content, const std::vector<Offer>& offers,
                           const engine::OrderedMap<int, Row>& table, const std::string& folder,
                           void (GiftAndFoodShop::*open)(int)) {
  if (!content) return;
  std::vector<engine::GameObject*> shown;
  // The active cards are gathered before the loop below, since instantiating adds children to the
  // same content.
  for (std::size_t i = 0; i < content->ChildCount(); ++i)
    if (content->Child(i)->ActiveSelf()) shown.push_back(content->Child(i));
  std::size_t used = 0;
  for (std::size_t i = 0; i < offers.size(); ++i) {
    const Row* row = table.Find(offers[i][0]);
    if (!row) {
      engine::Log::Error("[{}] 商品 {} 没有表格行", LOGTag, offers[i][0]);
      continue;
    }
    // Cards are filled in order and new ones made only once the shown ones run out: 9 offers over
    // 6 shown cards reuse 6 and create 3.
    engine::GameObject& object =
        used < shown.size() ? *shown[used] : engine::Assets::Current().Instantiate("ShopCard", *content);
    ++used;
    auto* card = object.GetComponent<ShopCard>();
    if (!card) continue;
    if (card->ItemImage) card->ItemImage->SetSprite(folder + row->Icon);
    if (card->ItemBackgroundImage) card->ItemBackgroundImage->SetSprite(Data::GlobalData::QualitySprite.At(row->Quality));
    // The index is the offer's position, not the card's. If the second of three offers has no
    // table row, the two cards carry 0 and 2, and each still buys its own offer.
    card->Index = static_cast<int>(i);
    card->ID = offers[i][0];
    card->Price = Charge(offers[i][1]);
    card->Quality = row->Quality;
    card->SetText(row->Name);
    object.SetActive(true);
    const int index = static_cast<int>(i);
    for (engine::Button* press : {card->button.Get(), card->myselfButton.Get()}) {
      if (!press) continue;
      // A reused card still holds the listener of its former offer; without the removal one press
      // would open both popups.
      press->RemoveAllListeners();
      press->AddListener([this, open, index] { (this->*open)(index); });
    }
  }
  // Cards left over from a longer list are hidden, not destroyed.
  for (; used < shown.size(); ++used) shown[used]->SetActive(false);
}

void GiftAndFoodShop::RefGiftUI() {
  Fill(contentShopGiftList.Get(), GiftPrice, Sys::JsReader::GiftTables, "UI/Goods/gift/",
       &GiftAndFoodShop::OpenGiftPurchase);
}

void GiftAndFoodShop::RefFoodUI() {
  Fill(contentShopFoodList.Get(), FoodPrice, Sys::JsReader::FoodTables, "UI/Goods/foods/",
       &GiftAndFoodShop::OpenFoodPurchase);
}

int GiftAndFoodShop::Charge(int price) {
  if (!Player::HasTalentAndTrue(kDiscountTalent)) return price;
  // Rounded down to whole gold: 99 becomes 79.2 and costs 79. Cards and purchases both price
  // through here, so the shown and the taken amount follow one rule.
  return static_cast<int>(std::floor(price * 0.8));
}

bool GiftAndFoodShop::Buy(const std::vector<Offer>& offers, int index, void (*push)(int, int)) {
  // A position outside the list ends here without a toast; the money check below is what tells the
  // player.
  if (index < 0 || static_cast<std::size_t>(index) >= offers.size()) return false;
  const Offer offer = offers[static_cast<std::size_t>(index)];
  // The list holds the undiscounted price, so the talent counts as it stands at the moment of
  // purchase. Money equal to the charge is enough.
  const int charge = Charge(offer[1]);
  if (Player::GetMoney() < charge) {
    Toast("没有足够的金币购买这个物品!");
    return false;
  }
  Player::DelMoney(charge);
  push(offer[0], 1);
  return true;
}

void GiftAndFoodShop::EventBuyGift(int index) {
  if (!Buy(GiftPrice, index, &Player::PushGift)) return;
  if (playerMoreConfirmCheck) playerMoreConfirmCheck->Close();
  // The cards are refilled from the unchanged list, which brings their prices up to date.
  RefGiftUI();
  EventManager::Broadcast(Event::Player::RefPlayerStatus{});
  Toast("购买成功!");
}

void GiftAndFoodShop::EventBuyFood(int index) {
  if (!Buy(FoodPrice, index, &Player::PushFood)) return;
  if (playerBackpackCheck) playerBackpackCheck->Close();
  RefFoodUI();
  EventManager::Broadcast(Event::Player::RefPlayerStatus{});
  Toast("购买成功!");
}

void GiftAndFoodShop::OpenGiftPurchase(int index) {
  if (!playerMoreConfirmCheck || index < 0 || static_cast<std::size_t>(index) >= GiftPrice.size()) return;
  Data::ItemData::GiftSave gift;
  gift.ID = GiftPrice[static_cast<std::size_t>(index)][0];
  // Only the position is captured; the offer itself is read from the list when the button is
  // pressed.
  playerMoreConfirmCheck->Set(gift, "购买", "", [this, index] { EventBuyGift(index); }, nullptr);
  playerMoreConfirmCheck->Open();
}

void GiftAndFoodShop::OpenFoodPurchase(int index) {
  if (!playerBackpackCheck || index < 0 || static_cast<std::size_t>(index) >= FoodPrice.size()) return;
  const int id = FoodPrice[static_cast<std::size_t>(index)][0];
  const Data::ItemData::FoodTable& row = Sys::JsReader::FoodTables.At(id);
  playerBackpackCheck->SetFood(row.Name, row.Icon, row.Quality, 1, row.Desc);
  // The popup is shared by all food offers, so the previous purchase listener must go, or one
  // press would buy that offer too.
  playerBackpackCheck->button->RemoveAllListeners();
  playerBackpackCheck->SetButtonText("购买");
  playerBackpackCheck->button->AddListener([this, index] { EventBuyFood(index); });
  playerBackpackCheck->Open();
}

void GiftAndFoodShop::OpenRandomListAD() {
  // Subscribed before the video is requested, so its end cannot come unheard.
  EventManager::Register(this, &GiftAndFoodShop::GetRandomLis);
  Sys::VexAd::LoadRewardAd();
}

void GiftAndFoodShop::GetRandomLis(const Event::Ad::AdPlayEndEvent& payload) {
  // Unsubscribed whatever the outcome, so one request answers one video end and a later video
  // elsewhere does not restock the shop.
  EventManager::Unregister(this, &GiftAndFoodShop::GetRandomLis);
  if (!payload.End) return;
  if (_page != 0)
    RandomFoodList(1);
  else
    RandomGiftList(1);
}

void GiftAndFoodShop::ShowTab(int id) {
  const bool food = id == 1;
  if (filterButton1) filterButton1->ChangeActive(!food, food ? buttonDisImage : buttonNorImage);
  if (filterButton2) filterButton2->ChangeActive(food, food ? buttonNorImage : buttonDisImage);
  // While the cards are being filled, SwitchButton returns at once, so a tab event raised by the
  // refill can neither change the page nor start another fill.
  _loadLock = true;
  if (shopGiftList) shopGiftList->SetActive(!food);
  if (shopFoodList) shopFoodList->SetActive(food);
  food ? RefFoodUI() : RefGiftUI();
  _loadLock = false;
}

void GiftAndFoodShop::SwitchButton(int id) {
  if (_loadLock) return;
  _page = id;
  if (id == 0 || id == 1) ShowTab(id);
}

void GiftAndFoodShop::Open() {
  SwitchButton(0);
  WindowForms::OpenStandard(Owner(), overLayer.Get());
}

void GiftAndFoodShop::Close() {
  if (Owner().ActiveInHierarchy()) WindowForms::Play(Owner(), "Close");
  if (overLayer && overLayer->ActiveInHierarchy()) WindowForms::Play(*overLayer, "FadeOut");
  // Input is released at once, without waiting for the closing animations.
  WindowForms::TakeInput(Owner(), false);
  if (overLayer) WindowForms::TakeInput(*overLayer, false);
  Data::GameSave::Master::SaveAll();
}

}  // namespace UI
