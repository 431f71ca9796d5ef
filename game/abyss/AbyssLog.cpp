#include <string>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "game/abyss/Abyss.h"
#include "game/abyss/AbyssMsgCard.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/UIManager.h"
#include "game/windows/ItemInfoWindow.h"

namespace UI {

namespace {

// A new card at the end of the log, or null (logged) when the log or the card template is not
// what the screen needs.
AbyssMsgCard* NewCard(Abyss& abyss, const std::string& text) {
  if (!abyss.msgList) {
    engine::Log::Error("[{}] 消息列表未绑定: {}", Abyss::Logtag, text);
    return nullptr;
  }
  auto* card = engine::Assets::Current().Instantiate("TownCardC", *abyss.msgList).GetComponent<AbyssMsgCard>();
  if (!card) engine::Log::Error("[{}] TownCardC 没有消息卡片组件", Abyss::Logtag);
  return card;
}

// A plain card: no option buttons, no loot icons, the text.
AbyssMsgCard* PlainCard(Abyss& abyss, const std::string& text) {
  AbyssMsgCard* card = NewCard(abyss, text);
  if (!card) return nullptr;
  card->CloseAllButton();
  card->PushClear();
  if (card->talkText) card->talkText->text = text;
  return card;
}

// A tap on a loot icon shows the item in the item popup: name, kind, picture, quality, count and
// description. An id in neither table opens nothing.
void OpenInfo(UIManager* ui, int id, int count) {
  ItemInfoWindow* window = ui ? ui->itemInfoWindow.Get() : nullptr;
  if (!window) return engine::Log::Error("[{}] 物品弹窗未绑定, 物品 {}", Abyss::Logtag, id);
  if (const auto* item = Sys::JsReader::ItemTables.Find(id))
    window->Set(item->Name, EnumGroup::ItemType::材料, item->Icon, item->Quality, count, item->Desc);
  else if (const auto* equip = Sys::JsReader::EquipTables.Find(id))
    window->Set(equip->Name, EnumGroup::ItemType::装备, equip->Icon, equip->Quality, count, equip->Desc);
  else
    return engine::Log::Error("[{}] 物品 {} 不在物品表与装备表中", Abyss::Logtag, id);
  window->Open();
}

// The picture, the quality frame and (for loot items) the count of one entry; an id in neither
// table leaves the icon empty.
void FillIcon(ItemIcon& icon, int id, int count) {
  std::string picture;
  int quality = 0;
  bool counted = false;
  if (const auto* item = Sys::JsReader::ItemTables.Find(id)) {
    picture = "UI/Goods/guwu/" + item->Icon;
    quality = item->Quality;
    counted = true;
  } else if (const auto* equip = Sys::JsReader::EquipTables.Find(id)) {
    picture = "UI/Goods/equip/" + equip->Icon;
    quality = equip->Quality;
  } else {
    return;
  }
  if (!Data::GlobalData::QualitySprite.Contains(quality))
    return engine::Log::Error("[{}] 物品{}的品质{}没有边框图片", Abyss::Logtag, id, quality);
  if (counted)
    icon.PutNew(picture, quality, count);
  else
    icon.PutNew(picture, quality);
}

}  // namespace

AbyssMsgCard* Abyss::LastMsgCard() {
  if (_lastMsgCard) _lastMsgCard->CloseAllButton();
  AbyssMsgCard* card = NewCard(*this, "");
  _lastMsgCard = card;
  return card;
}

void Abyss::CloseLastMsgCardButton() {
  if (_lastMsgCard) _lastMsgCard->CloseAllButton();
}

void Abyss::PushNewMsg(const std::string& text) { PlainCard(*this, text); }

void Abyss::PushNewInfo(const std::string& text, bool) {
  AbyssMsgCard* card = NewCard(*this, text);
  if (card) {
    card->CloseAllButton();
    if (card->talkText) card->talkText->text = text;
  }
  run = true;
}

void Abyss::PushNewItem(const ItemCounts& items, const std::string& text) {
  AbyssMsgCard* card = PlainCard(*this, text);
  if (card && !items.Empty()) {
    if (card->talkText) card->talkText->text = "<color=\"green\">获得物品 " + text;
    for (const auto& [id, count] : items) {
      if (!card->iconGroup) break;
      auto* icon = engine::Assets::Current().Instantiate("ItemIcon", *card->iconGroup).GetComponent<ItemIcon>();
      if (!icon) {
        engine::Log::Error("[{}] ItemIcon 没有物品图标组件", Logtag);
        break;
      }
      FillIcon(*icon, id, count);
      icon->SetStar(0);
      if (icon->button) {
        engine::Ref<UIManager> ui(uiManager.Get());
        icon->button->AddListener([ui, id = id, count = count] { OpenInfo(ui.Get(), id, count); });
      }
    }
  }
  run = true;
}

}  // namespace UI
