#include "game/windows/TeamGive.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/tasks/Wait.h"
#include "game/data/GlobalData.h"
#include "game/data/JsonReader.h"
#include "game/state/IntRange.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GlobalFunc.h"
#include "game/ui/WindowForms.h"
#include "game/windows/OfficeCard.h"
#include "game/windows/Team.h"

namespace UI {

engine::Routine TeamGive::Open() {
  if (loadDataWindow) loadDataWindow->Open(LoadDataWindow::kWorking);
  co_await engine::Delay(150);
  Clear();
  RefreshItemList();
  WindowForms::OpenWindowHalf(Owner());
  co_await engine::Delay(150);
  if (loadDataWindow) loadDataWindow->Close();
}

void TeamGive::Close() {
  WindowForms::TakeInput(Owner(), false);
  WindowForms::Play(Owner(), "Close");
}

void TeamGive::Clear() {
  _sellList.clear();
  if (!itemList) return;
  while (itemList->ChildCount() > 0) engine::GameObject::Destroy(itemList->Child(0));
}

void TeamGive::RefreshItemList() {
  using Player = Data::GameSave::Player;
  if (!itemList) return;
  for (const auto& entry : Data::GlobalFunc::RefGifts(Player::GiftList)) {
    const int quality = entry.Table->Quality;
    if (quality == 6) continue;
    auto& object = engine::Assets::Current().Instantiate("OfficeCard", *itemList);
    auto* card = object.GetComponent<OfficeCard>();
    if (!card) {
      engine::Log::Error("[{}] OfficeCard 模板没有堆叠卡片组件", logTag);
      return;
    }
    if (card->ItemImage) card->ItemImage->SetSprite("UI/Goods/gift/" + entry.Table->Icon);
    if (const auto* frame = Data::GlobalData::QualitySprite.Find(quality); frame && card->ItemBackgroundImage)
      card->ItemBackgroundImage->SetSprite(*frame);
    card->ID = entry.Save->ID;
    card->Quantity = entry.Save->Quantity;
    card->Refuse(entry.Table->Name);
    const auto* price = Data::JsonReader::GoldUseList.Find(quality);
    card->Price = Data::IntRange::Mul(price ? price->SellPrice : 0, card->Quantity);
    card->SetSelect(false);
    if (card->Btn)
      card->Btn->AddListener([this, card] { card->SetSelect(InputOrOut(card->ID, card->Price)); });
  }
}

bool TeamGive::InputOrOut(int id, int /*price*/) {
  const auto found = std::find(_sellList.begin(), _sellList.end(), id);
  if (found != _sellList.end()) {
    _sellList.erase(found);
    return false;
  }
  _sellList.push_back(id);
  return true;
}

void TeamGive::Give() {
  if (teamWindow) teamWindow->GivePartner(_sellList);
}

}  // namespace UI
