#include "game/windows/GiftAndFoodShop.h"

#include <cmath>
#include <string>
#include <utility>

#include "game/events/EventManager.h"
#include "game/events/MsgEvents.h"
#include "game/events/PlayerEvents.h"
#include "game/state/GameSaveMaster.h"
#include "game/state/GameSavePlayer.h"
#include "game/ui/WindowForms.h"

namespace UI {

using Player = Data::GameSave::Player;

std::vector<GiftAndFoodShop::Offer> GiftAndFoodShop::GiftPrice;
std::vector<GiftAndFoodShop::Offer> GiftAndFoodShop::FoodPrice;
bool GiftAndFoodShop::_adRef = false;

namespace {
void Toast(std::string text) { EventManager::Broadcast(Event::Msg::Push{{}, std::move(text)}); }
}  // namespace

int GiftAndFoodShop::Charge(int price) {
  if (!Player::HasTalentAndTrue(kDiscountTalent)) return price;
  return static_cast<int>(std::floor(price * 0.8));
}

bool GiftAndFoodShop::Buy(const std::vector<Offer>& offers, int index, void (*push)(int, int)) {
  if (index < 0 || static_cast<std::size_t>(index) >= offers.size()) return false;
  const Offer offer = offers[static_cast<std::size_t>(index)];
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
  EventManager::Broadcast(Event::Player::RefPlayerStatus{});
  Toast("购买成功!");
}

void GiftAndFoodShop::EventBuyFood(int index) {
  if (!Buy(FoodPrice, index, &Player::PushFood)) return;
  if (playerBackpackCheck) playerBackpackCheck->Close();
  EventManager::Broadcast(Event::Player::RefPlayerStatus{});
  Toast("购买成功!");
}

void GiftAndFoodShop::ShowTab(int id) {
  const bool food = id == 1;
  if (filterButton1) filterButton1->ChangeActive(!food, food ? buttonDisImage : buttonNorImage);
  if (filterButton2) filterButton2->ChangeActive(food, food ? buttonNorImage : buttonDisImage);
  _loadLock = true;
  if (shopGiftList) shopGiftList->SetActive(!food);
  if (shopFoodList) shopFoodList->SetActive(food);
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
  WindowForms::TakeInput(Owner(), false);
  if (overLayer) WindowForms::TakeInput(*overLayer, false);
  Data::GameSave::Master::SaveAll();
}

}  // namespace UI
