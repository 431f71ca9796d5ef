#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"
#include "game/battle/BattleAttr.h"
#include "game/state/SaveCache.h"

namespace UI {

// The equipment shop's confirmation dialog: the piece with its quality, description and
// attributes, and the amount it costs or pays. Its button carries out the purchase (when the
// money suffices) or the sale through the event bus; the shop does the rest.
class ShopConfirm : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> ItemNameText;
  engine::Ref<engine::TextLabel> ItemQualityText;
  engine::Ref<engine::Image> ItemBackgroundImage;
  engine::Ref<engine::Image> ItemImage;
  engine::Ref<engine::TextLabel> descText;
  engine::Ref<engine::TextLabel> ItemQuantityText;
  engine::Ref<engine::TextLabel> ItemPriceText;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> overLayer;
  // The offer's position, or the piece's position in the player's equipment list.
  int index = -1;
  Data::ItemData::EquipCache ec;
  int _price = 0;
  bool buyMode = false;

  // Quality label (name in its colour) and frame.
  void SetQuality(int level);
  // Labels, description (row text and the piece's attributes) and icon of `ec`; keeps index and price.
  void SetText(int Index, const std::string& Name, int quantity, int price);
  void Open();
  void Close();
  // The confirm button: the sale, or the purchase when the money suffices (else a toast).
  void Buy();
  void SetMode(bool mode) { buyMode = mode; }
  // One coloured line per attribute, in the map's order.
  static std::string AttrAppend(const engine::OrderedMap<Battle::BattleAttr, double>& attrs);
};

}  // namespace UI
