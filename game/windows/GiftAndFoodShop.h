#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/widgets/TextLabel.h"
#include "game/events/AdEvents.h"
#include "game/windows/FilterButton.h"
#include "game/windows/PlayerConfirm.h"
#include "game/windows/PlayerMoreConfirm.h"

class UIManager;

namespace UI {

// The town's supply store (用品铺): gifts for partners and food for expeditions on two tabs of
// offers. Each tab's stock is drawn at start-up and redrawn by its own restock video; an offer is
// never used up, each purchase takes one piece at the quality's price (talent 1017: 20% off).
// Purchases reach the save file when the window closes.
class GiftAndFoodShop : public engine::Behaviour {
 public:
  using Picture = std::shared_ptr<const engine::Sprite>;
  // {id, undiscounted price}.
  using Offer = std::array<int, 2>;

  static constexpr const char* LOGTag = "GiftAndFoodShop";
  static constexpr int kDiscountTalent = 1017;

  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<UIManager> _uiManager;
  Picture buttonNorImage;
  Picture buttonDisImage;
  engine::Ref<FilterButton> filterButton1;
  engine::Ref<FilterButton> filterButton2;
  engine::Ref<engine::GameObject> contentShopGiftList;
  engine::Ref<engine::GameObject> contentShopFoodList;
  engine::Ref<engine::TextLabel> gold;
  engine::Ref<PlayerMoreConfirm> playerMoreConfirmCheck;
  engine::Ref<PlayerConfirm> playerBackpackCheck;
  engine::Ref<engine::GameObject> shopGiftList;
  engine::Ref<engine::GameObject> shopFoodList;

  static std::vector<Offer> GiftPrice;
  static std::vector<Offer> FoodPrice;
  // Counted in the draw's row position; nothing sets it.
  static bool _adRef;

  ~GiftAndFoodShop() override;

  // Draws both stocks and shows the gift tab; called once at start-up.
  void Init();
  // Draws one tab's stock (offset 0 at start-up, 1 for a restock by video) and refills its cards.
  void RandomGiftList(int offset);
  void RandomFoodList(int offset);
  // Shows one tab's offers, reusing the shown cards and hiding the rest.
  void RefGiftUI();
  void RefFoodUI();

  // What a card shows and a purchase takes for an offer of that price.
  static int Charge(int price);

  // A purchase of one piece of the offer at that position of its tab. Too little money (or no
  // offer there) toasts and changes nothing; a success closes the tab's popup and refreshes the
  // status panels.
  void EventBuyGift(int index);
  void EventBuyFood(int index);

  // The purchase popup of the offer at that position of its tab ("购买" buys one piece); nothing
  // without an offer there. An offer without a table row throws std::out_of_range.
  void OpenGiftPurchase(int index);
  void OpenFoodPurchase(int index);

  // The restock button: waits for the reward video's end and asks for the video. `GetRandomLis`
  // redraws the tab last chosen when the reward was verified.
  void OpenRandomListAD();
  void GetRandomLis(const Event::Ad::AdPlayEndEvent& payload);

  // Tab 0 gifts, 1 food; any other id only remembers it. Ignored while a tab is being filled.
  void SwitchButton(int id);
  // Shows the gift tab and the window over its layer.
  void Open();
  // Hides the window and its layer and saves everything.
  void Close();

  int Page() const { return _page; }

 private:
  // Takes the charge and adds the piece; false (with the toast) when the money is short.
  bool Buy(const std::vector<Offer>& offers, int index, void (*push)(int, int));
  void ShowTab(int id);
  // The draw of one tab: nine different ids of the quality lists, each priced by its quality.
  static std::vector<Offer> Draw(const char* shop, int offset, const engine::OrderedMap<int, std::vector<int>>& lists,
                                 const engine::OrderedMap<int, int>& prices);
  // The cards of one tab: icon folder, table and popup per offer.
  template <class Row>
  void Fill(engine::GameObject* content, const std::vector<Offer>& offers, const engine::OrderedMap<int, Row>& table,
            const std::string& folder, void (GiftAndFoodShop::*open)(int));

  bool _loadLock = false;
  int _page = 0;
};

}  // namespace UI
