#pragma once
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"
#include "game/events/AdEvents.h"
#include "game/events/ShopEvents.h"
#include "game/state/EquipSave.h"
#include "game/state/SaveCache.h"
#include "game/windows/ShopConfirm.h"

namespace UI {

class ShopCard;

// The town's equipment shop: nine different pieces drawn under the probability row of the deepest
// layer reached, priced within their rows, and the player's unequipped equipment bought back at
// half its base price. The stock lives only in memory; each purchase and sale saves the run.
class Shop : public engine::Behaviour {
 public:
  using Picture = std::shared_ptr<const engine::Sprite>;
  using Equips = std::vector<std::shared_ptr<Data::ItemData::EquipSave>>;

  static constexpr const char* LOGTag = "Shop";

  engine::Ref<engine::GameObject> contentShopItemList;
  engine::Ref<engine::GameObject> contentSellItemList;
  engine::Ref<engine::TextLabel> Gold;
  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<ShopConfirm> contentshopConfirm;
  engine::Ref<engine::Button> refShop;
  Picture buttonNorImage;
  Picture buttonDisImage;
  engine::Ref<engine::Image> button1Image;
  engine::Ref<engine::Image> button2Image;
  engine::Ref<engine::GameObject> button1HText;
  engine::Ref<engine::GameObject> button1DText;
  engine::Ref<engine::GameObject> button2HText;
  engine::Ref<engine::GameObject> button2DText;
  engine::Ref<engine::GameObject> buyDisplay;
  engine::Ref<engine::GameObject> sellDisplay;

  // The offers, in offer order, and the drawn price of each.
  static std::vector<Data::ItemData::EquipCache> EquipCache;
  // Equipment ids by quality: list q - 1 for quality q (six lists; the sixth stays empty).
  static std::vector<std::vector<int>> QualityItem;
  static std::vector<int> Price;
  static bool AdRef;
  static int NowPage;

  ~Shop() override;

  // The quality lists of the sellable equipment (rows of quality 1 to 5 with a price) and the
  // shop's event handlers.
  void Init();
  // Whether the shop offers the row: quality 1 to 5 with a price (relics never; the others are
  // left out with a warning when the shop is set up).
  static bool Offers(const Data::ItemData::EquipTable& row);
  // Destroys every card of both lists.
  void Clear();
  // A new stock under the row of the deepest layer (one further for a restock by video), shown.
  void RandomList(int offset);
  // The offers and their drawn prices.
  static void ChangeList(const Equips& input);
  void RefUI();
  void RefreshEquipList();
  void EventRefUI(const Event::Shop::RefUI& payload);
  void EventBuy(const Event::Shop::Buy& payload);
  void EventSell(const Event::Shop::Sell& payload);
  // 0 the buy tab, 1 the sell tab; other ids do nothing.
  void SwitchButton(int id);
  void OpenRandomListAD();
  void GetRandomLis(const Event::Ad::AdPlayEndEvent& payload);
  void Open();
  void Close();

  // What the card shows and charges: floor(price × 0.8) with talent 1017 in force.
  static int ShownPrice(int price);
  // What a piece of the row sells for: floor(Price[0] × 0.5), 0 without a price.
  static int SalePrice(const Data::ItemData::EquipTable& row);

 private:
  ShopCard* OfferCardAt(std::size_t position);
  void OpenBuy(const ShopCard& card);
  void OpenSell(int index, const Data::ItemData::EquipCache& piece, int quantity);
  static void Show(engine::GameObject* object, bool show);
};

}  // namespace UI
