#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/TextLabel.h"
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

  // What a card shows and a purchase takes for an offer of that price.
  static int Charge(int price);

  // A purchase of one piece of the offer at that position of its tab. Too little money (or no
  // offer there) toasts and changes nothing; a success closes the tab's popup and refreshes the
  // status panels.
  void EventBuyGift(int index);
  void EventBuyFood(int index);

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

  bool _loadLock = false;
  int _page = 0;
};

}  // namespace UI
