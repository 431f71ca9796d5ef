/*
 * Keeps the shop's stock and turns it and the player's equipment into cards whose presses open one
 * shared confirm window. Init must run before RandomList, which draws from the quality lists it
 * builds. RandomList passes the drawn pieces to ChangeList for pricing and then to RefUI for
 * display. A press only fills the confirm window; the trade itself happens in EventBuy and
 * EventSell, which find the piece by its index, save, and rebuild the list they changed so that
 * the cards carry current indices.
 */
#include "game/windows/Shop.h"

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/data/JsReader.h"
#include "game/events/EventManager.h"
#include "game/events/MsgEvents.h"
#include "game/platform/VexAd.h"
#include "game/state/GameSaveMaster.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GlobalFunc.h"
#include "game/ui/WindowForms.h"
#include "game/windows/BackpackCard.h"
#include "game/windows/QualityText.h"
#include "game/windows/ShopCard.h"
#include "game/windows/ShopDraw.h"

namespace UI {

namespace {
constexpr const char* kEquipIcons = "UI/Goods/equip/";
constexpr int kQualities = 6;
constexpr int kRelic = 6;

void Toast(std::string text) { EventManager::Broadcast(Event::Msg::Push{{}, std::move(text)}); }
}  // namespace

// EquipCache and Price run in parallel: entry k of one belongs to entry k of the other, so both
// must be filled, erased and cleared together. Being static, they are shared by every Shop object.
std::vector<Data::ItemData::EquipCache> Shop::EquipCache;
std::vector<std::vector<int>> Shop::QualityItem;
std::vector<int> Shop::Price;
bool Shop::AdRef = false;
int Shop::NowPage = 0;

Shop::~Shop() {
  EventManager::Unregister(this, &Shop::EventRefUI);
  EventManager::Unregister(this, &Shop::EventBuy);
  EventManager::Unregister(this, &Shop::EventSell);
  // This handler is registered only while an ad is awaited, so the shop may be destroyed with it
  // still in place.
  EventManager::Unregister(this, &Shop::GetRandomLis);
}

void Shop::Init() {
  // Starting from six empty lists keeps a repeated Init from entering an id twice.
  QualityItem.assign(kQualities, {});
  for (const auto& [id, row] : Sys::JsReader::EquipTables) {
    // Relics are skipped before the range check, so they are left out without a warning; a quality
    // of 0 or 7 gets one.
    if (row.Quality == kRelic) continue;
    if (row.Quality < 1 || row.Quality > kQualities) {
      engine::Log::Warning("[{0}] 装备 {1} 的品质 {2} 不在 1 到 5 之间, 商店不出售", LOGTag, id, row.Quality);
      continue;
    }
    if (!Offers(row)) {
      engine::Log::Warning("[{0}] 装备 {1} 没有价格, 商店不出售", LOGTag, id);
      continue;
    }
    QualityItem[static_cast<std::size_t>(row.Quality - 1)].push_back(id);
  }
  EventManager::Register(this, &Shop::EventRefUI);
  EventManager::Register(this, &Shop::EventBuy);
  EventManager::Register(this, &Shop::EventSell);
}

bool Shop::Offers(const Data::ItemData::EquipTable& row) {
  return row.Quality >= 1 && row.Quality < kRelic && !row.Price.empty();
}

void Shop::Clear() {
  if (contentShopItemList) contentShopItemList->DestroyChildren();
  if (contentSellItemList) contentSellItemList->DestroyChildren();
}

void Shop::RandomList(int offset) {
  const int position = ShopDraw::RowPosition(offset, AdRef);
  // The draw asks for a list by its zero-based tier, so tier 0 is quality 1; a tier past the last
  // list gets null. Negative tiers become huge when cast and get null as well.
  const auto ids = ShopDraw::DistinctIds(LOGTag, position, [](int tier) -> const std::vector<int>* {
    return static_cast<std::size_t>(tier) < QualityItem.size() ? &QualityItem[static_cast<std::size_t>(tier)] : nullptr;
  });
  Equips pieces;
  for (int id : ids)
    if (auto piece = Data::GlobalFunc::GetEquip(id)) pieces.push_back(std::move(piece));
  ChangeList(pieces);
  RefUI();
}

// Prices are drawn once here and kept until the next stock, so refreshing the cards does not
// change them. A piece without a table row is skipped before either list grows, which keeps the
// two aligned.
void Shop::ChangeList(const Equips& input) {
  EquipCache.clear();
  Price.clear();
  for (const auto& piece : input) {
    const auto* row = Sys::JsReader::EquipTables.Find(piece->ID);
    if (!row) {
      engine::Log::Error("[{0}] 装备 {1} 不在装备表中, 不上架", LOGTag, piece->ID);
      continue;
    }
    EquipCache.push_back({piece, row});
    const auto& range = row->Price;
    // Only two different numbers make a range, in either order: {120, 80} is drawn with the bounds
    // 80 and 120. Otherwise the first number is the price, and an empty list gives 0.
    if (range.size() == 2 && range[0] != range[1])
      Price.push_back(engine::Random::Next(std::min(range[0], range[1]), std::max(range[0], range[1])));
    else
      Price.push_back(range.empty() ? 0 : range[0]);
  }
}

int Shop::ShownPrice(int price) {
  if (!Data::GameSave::Player::HasTalentAndTrue(1017)) return price;
  // The fraction is dropped: 99 becomes 79.2 and is shown as 79.
  return static_cast<int>(std::floor(static_cast<double>(price) * 0.8));
}

int Shop::SalePrice(const Data::ItemData::EquipTable& row) {
  if (row.Price.empty()) return 0;
  // Uses the first number of the row, not the price drawn for an offer: 15 gives 7.
  return static_cast<int>(std::floor(static_cast<float>(row.Price[0]) * 0.5f));
}

// Position counts active children only, so it is not a child index once some cards are hidden. A
// position past the shown cards makes a new one.
ShopCard* Shop::OfferCardAt(std::size_t position) {
  std::vector<engine::GameObject*> shown;
  for (std::size_t i = 0; i < contentShopItemList->ChildCount(); ++i)
    if (contentShopItemList->Child(i)->ActiveSelf()) shown.push_back(contentShopItemList->Child(i));
  engine::GameObject& object = position < shown.size()
                                   ? *shown[position]
                                   : engine::Assets::Current().Instantiate("ShopCard", *contentShopItemList);
  auto* card = object.GetComponent<ShopCard>();
  if (!card || !card->button) {
    engine::Log::Error("[{}] ShopCard 模板没有商品卡片组件或按钮", LOGTag);
    return nullptr;
  }
  object.SetActive(true);
  return card;
}

void Shop::RefUI() {
  if (!contentShopItemList) return;
  std::size_t used = 0;
  for (std::size_t k = 0; k < EquipCache.size(); ++k) {
    ShopCard* card = OfferCardAt(k);
    if (!card) break;
    ++used;
    const auto& offer = EquipCache[k];
    if (card->ItemImage) card->ItemImage->SetSprite(kEquipIcons + offer.Table->Icon);
    QualityText::PutFrame(card->ItemBackgroundImage.Get(), offer.Table->Quality);
    card->Index = static_cast<int>(k);
    card->ID = offer.Save->ID;
    // Price keeps the undiscounted amount and the talent is applied at each refresh, so the
    // discount never compounds and a changed talent shows at the next refresh.
    card->Price = ShownPrice(Price[k]);
    card->Quality = offer.Table->Quality;
    card->SetText(offer.Table->Name);
    // The press holds a Ref and tests it, and OpenBuy reads the card's fields at press time, so a
    // reused card opens the offer it shows now.
    engine::Ref<ShopCard> press(card);
    auto open = [this, press] {
      if (press) OpenBuy(*press);
    };
    // Cards are reused across refreshes; without clearing, one press would run the listeners of
    // earlier refreshes too.
    card->button->RemoveAllListeners();
    card->button->AddListener(open);
    if (card->myselfButton) {
      card->myselfButton->RemoveAllListeners();
      card->myselfButton->AddListener(open);
    }
  }
  // Every further shown card is hidden (hidden ones stay so and are not reused).
  std::size_t shown = 0;
  // Keeps the first `used` active cards and hides the rest: when a purchase takes the stock from
  // nine to eight, the ninth shown card disappears.
  for (std::size_t i = 0; i < contentShopItemList->ChildCount(); ++i) {
    engine::GameObject* child = contentShopItemList->Child(i);
    if (!child->ActiveSelf()) continue;
    if (shown++ >= used) child->SetActive(false);
  }
}

void Shop::OpenBuy(const ShopCard& card) {
  if (!contentshopConfirm || card.Index < 0 || static_cast<std::size_t>(card.Index) >= EquipCache.size()) return;
  ShopConfirm& confirm = *contentshopConfirm;
  confirm.buyMode = true;
  confirm.SetQuality(card.Quality);
  confirm.ec = EquipCache[static_cast<std::size_t>(card.Index)];
  confirm.SetText(card.Index, card.Name, card.Quantity, card.Price);
  confirm.Open();
}

// Two counters run here: i is the place in EquipList and `used` the place among the cards. If
// entry 1 of three has no table row, the two cards carry the indices 0 and 2. The index must be
// the EquipList one, because EventSell deletes by it.
void Shop::RefreshEquipList() {
  if (!contentSellItemList) return;
  const auto& list = Data::GameSave::Player::EquipList;
  std::size_t used = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto* row = list[i] ? Sys::JsReader::EquipTables.Find(list[i]->ID) : nullptr;
    if (!row) continue;
    engine::GameObject* object = used < contentSellItemList->ChildCount() ? contentSellItemList->Child(used) : nullptr;
    if (!object) object = &engine::Assets::Current().Instantiate("BackpackCard", *contentSellItemList);
    auto* card = object->GetComponent<BackpackCard>();
    if (!card || !card->iButton) {
      engine::Log::Error("[{}] BackpackCard 模板没有物品卡片组件或按钮", LOGTag);
      break;
    }
    ++used;
    object->SetActive(true);
    card->Index = static_cast<int>(i);
    card->IsItem = false;
    card->ID = list[i]->ID;
    card->Refuse(row->Name, kEquipIcons + row->Icon, row->Quality, 0);
    // The listener keeps its own copy of the piece, index and quantity from this refresh, so the
    // list has to be rebuilt whenever EquipList changes order or length.
    const Data::ItemData::EquipCache piece{list[i], row};
    const int index = static_cast<int>(i);
    const int quantity = card->Quantity;
    card->iButton->RemoveAllListeners();
    card->iButton->AddListener([this, piece, index, quantity] { OpenSell(index, piece, quantity); });
  }
  // Unlike the offers, sell cards are taken by child index, so the ones hidden here are reused
  // when the list grows again.
  for (std::size_t i = used; i < contentSellItemList->ChildCount(); ++i) contentSellItemList->Child(i)->SetActive(false);
}

void Shop::OpenSell(int index, const Data::ItemData::EquipCache& piece, int quantity) {
  if (!contentshopConfirm) return;
  ShopConfirm& confirm = *contentshopConfirm;
  confirm.buyMode = false;
  confirm.SetQuality(piece.Table->Quality);
  confirm.ec = piece;
  confirm.SetText(index, piece.Table->Name, quantity, SalePrice(*piece.Table));
  confirm.Open();
}

void Shop::EventRefUI(const Event::Shop::RefUI&) {
  RefUI();
  RefreshEquipList();
}

void Shop::EventBuy(const Event::Shop::Buy& payload) {
  if (payload.index < 0 || static_cast<std::size_t>(payload.index) >= EquipCache.size()) {
    engine::Log::Error("[{0}] 没有第 {1} 个商品, 购买无效", LOGTag, payload.index);
    return;
  }
  const auto position = static_cast<std::ptrdiff_t>(payload.index);
  // The piece is handed to the player before the erase, which drops the shop's entry for it. Offer
  // and price go together, and later offers move down one place, which is why RefUI has to
  // renumber the cards.
  Data::GameSave::Player::PushEquip(EquipCache[static_cast<std::size_t>(position)].Save);
  EquipCache.erase(EquipCache.begin() + position);
  Price.erase(Price.begin() + position);
  if (contentshopConfirm) contentshopConfirm->Close();
  Data::GameSave::Master::SaveAll();
  RefUI();
  Toast("购买成功!");
}

void Shop::EventSell(const Event::Shop::Sell& payload) {
  if (payload.index < 0 || static_cast<std::size_t>(payload.index) >= Data::GameSave::Player::EquipList.size()) {
    engine::Log::Error("[{0}] 背包中没有第 {1} 件装备, 出售无效", LOGTag, payload.index);
    return;
  }
  // The index is checked against EquipList as it is now, and the deletion comes before the save so
  // that the saved state no longer holds the piece.
  Data::GameSave::Player::DelEquip(payload.index);
  if (contentshopConfirm) contentshopConfirm->Close();
  Data::GameSave::Master::SaveAll();
  RefreshEquipList();
  Toast("出售成功!");
}

void Shop::Show(engine::GameObject* object, bool show) {
  if (object) object->SetActive(show);
}

// The selected tab gets buttonNorImage and its H text, the other buttonDisImage and its D text.
// The list being shown is rebuilt on each switch, so a piece just bought appears on the sell tab
// although EventBuy refreshes only the offers.
void Shop::SwitchButton(int id) {
  if (id != 0 && id != 1) return;
  const bool sell = id == 1;
  if (button1Image) button1Image->SetSprite(sell ? buttonDisImage : buttonNorImage);
  if (button2Image) button2Image->SetSprite(sell ? buttonNorImage : buttonDisImage);
  Show(button1HText.Get(), !sell);
  Show(button1DText.Get(), sell);
  Show(button2HText.Get(), sell);
  Show(button2DText.Get(), !sell);
  Show(buyDisplay.Get(), !sell);
  Show(sellDisplay.Get(), sell);
  if (sell)
    RefreshEquipList();
  else
    RefUI();
  Show(refShop ? &refShop->Owner() : nullptr, !sell);
}

void Shop::OpenRandomListAD() {
  // Registered before the ad is requested, so an end event raised during that call is not missed.
  EventManager::Register(this, &Shop::GetRandomLis);
  Sys::VexAd::LoadRewardAd();
}

void Shop::GetRandomLis(const Event::Ad::AdPlayEndEvent& payload) {
  // Unregistering first makes each request good for one end event at most, whether or not the ad
  // was played out. Only a payload with End set restocks, with offset 1; otherwise the stock
  // stays.
  EventManager::Unregister(this, &Shop::GetRandomLis);
  if (payload.End) RandomList(1);
}

void Shop::Open() {
  RefUI();
  RefreshEquipList();
  WindowForms::OpenStandard(Owner(), overLayer.Get());
}

void Shop::Close() {
  // The confirm window is closed along with the shop, so it cannot stay open over a hidden one.
  if (contentshopConfirm) contentshopConfirm->Close();
  WindowForms::CloseStandard(Owner(), overLayer.Get());
}

}  // namespace UI
