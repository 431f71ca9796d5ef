/*
 * Shows one piece of equipment for confirmation and settles the money when the player agrees. The
 * dialog has to be primed first: `ec` and buyMode are set from outside, then SetText stores the
 * index and price that Buy later uses. Buy moves the money itself and hands the piece over through
 * a broadcast carrying that index.
 */
#include "game/windows/ShopConfirm.h"

#include "engine/core/NumberText.h"
#include "game/battle/Base.h"
#include "game/events/EventManager.h"
#include "game/events/MsgEvents.h"
#include "game/events/PlayerEvents.h"
#include "game/events/ShopEvents.h"
#include "game/state/GameSavePlayer.h"
#include "game/ui/WindowForms.h"
#include "game/windows/AttrText.h"
#include "game/windows/QualityText.h"

namespace UI {

namespace {
constexpr const char* kEquipIcons = "UI/Goods/equip/";
}

void ShopConfirm::SetQuality(int level) {
  QualityText::Put(ItemQualityText.Get(), level);
  QualityText::PutFrame(ItemBackgroundImage.Get(), level);
}

void ShopConfirm::SetText(int Index, const std::string& Name, int quantity, int price) {
  if (ItemNameText) ItemNameText->text = Name;
  if (ItemQuantityText) ItemQuantityText->text = engine::NumberText::Label(quantity);
  if (ItemPriceText) ItemPriceText->text = engine::NumberText::Label(price);
  index = Index;
  _price = price;
  // Without a table row the labels, index and price are already set, but the description and icon
  // keep their previous content.
  if (!ec.Table) return;
  if (descText) descText->text = ec.Table->Desc + "\r\n" + (ec.Save ? AttrAppend(ec.Save->Attr) : std::string());
  if (ItemImage) ItemImage->SetSprite(kEquipIcons + ec.Table->Icon);
}

void ShopConfirm::Open() { WindowForms::OpenStandard(Owner(), overLayer.Get()); }

void ShopConfirm::Close() { WindowForms::CloseStandard(Owner(), overLayer.Get()); }

void ShopConfirm::Buy() {
  using Data::GameSave;
  // The check is strict, so having exactly the price is enough: 100 money buys a piece costing
  // 100. A sale skips it.
  if (buyMode && GameSave::Player::GetMoney() < _price) {
    EventManager::Broadcast(Event::Msg::Push{{}, "没有足够的金币购买这个物品!"});
    return;
  }
  if (buyMode)
    GameSave::Player::DelMoney(_price);
  else
    GameSave::Player::AddMoney(_price);
  // The money has changed by now, so listeners that read it on these refreshes get the new amount.
  EventManager::Broadcast(Event::Player::RefPlayerStatus{});
  EventManager::Broadcast(Event::Shop::RefUI{});
  if (buyMode) {
    Event::Shop::Buy buy;
    buy.index = index;
    EventManager::Broadcast(buy);
  } else {
    Event::Shop::Sell sell;
    sell.index = index;
    EventManager::Broadcast(sell);
  }
}

std::string ShopConfirm::AttrAppend(const engine::OrderedMap<Battle::BattleAttr, double>& attrs) {
  std::string text;
  for (const auto& [attr, value] : attrs) {
    const std::string* name = Battle::Base::AttrName.Find(attr);
    text += AttrText::Line(name ? *name : std::string(), value);
  }
  return text;
}

}  // namespace UI
