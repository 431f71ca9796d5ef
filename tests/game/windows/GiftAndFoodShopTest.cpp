// The gift and food shop: what an offer costs, purchases (money, stacks, the popups) and the tabs.
#include <string>
#include <vector>

#include "engine/save/SaveStore.h"
#include "game/events/MsgEvents.h"
#include "game/state/GameSaveMaster.h"
#include "game/windows/GiftAndFoodShop.h"
#include "tests/game/windows/ItemWindowFixture.h"

namespace {

using Shop = UI::GiftAndFoodShop;

class GiftAndFoodShopTest : public ItemWindowFixture {
 protected:
  void SetUp() override {
    ItemWindowFixture::SetUp();
    Shop::GiftPrice.clear();
    Shop::FoodPrice.clear();
    shop.playerMoreConfirmCheck = &popups.moreConfirm;
    shop.playerBackpackCheck = &popups.confirm;
    shop.shopGiftList = &shopObject.AddChild("shopGiftList");
    shop.shopFoodList = &shopObject.AddChild("shopFoodList");
    shop.gold = &shopObject.AddChild("gold").AddComponent<engine::TextLabel>();
    ui.giftAndFoodShopWindow = &shop;
    EventManager::Register<Event::Msg::Push>(&toasts, &Toasts::On);
    Data::GameSave::UseStore(&store);
  }
  void TearDown() override {
    EventManager::Unregister<Event::Msg::Push>(&toasts, &Toasts::On);
    Data::GameSave::UseStore(nullptr);
    Shop::GiftPrice.clear();
    Shop::FoodPrice.clear();
    ItemWindowFixture::TearDown();
  }
  static void SetMoney(int money) {
    Player::DelMoney(Player::GetMoney());
    Player::AddMoney(money);
  }
  static void Discount(bool held) { Player::SetTalent({{Shop::kDiscountTalent, held}}); }

  struct Toasts {
    std::vector<std::string> shown;
    void On(const Event::Msg::Push& p) { shown.push_back(p.msg); }
  };
  Toasts toasts;
  engine::SaveStore store{dir, Data::GameSave::Tag};
  engine::GameObject& shopObject = canvas.AddChild("GiftAndFoodShop");
  Shop& shop = shopObject.AddComponent<Shop>();
};

TEST_F(GiftAndFoodShopTest, TheDiscountTalentTakesAFifthOffFlooredOnlyWhileInForce) {
  struct Case {
    bool talent, held;
    int price, charge;
  };
  const Case cases[] = {
      {false, false, 50, 50}, {true, true, 50, 40}, {true, true, 99, 79},
      {true, false, 99, 99},  {true, true, 1, 0},   {true, true, 0, 0},
  };
  for (const Case& c : cases) {
    Player::ClearTalent();
    if (c.talent) Discount(c.held);
    EXPECT_EQ(Shop::Charge(c.price), c.charge) << c.price << (c.held ? " held" : "");
  }
}

TEST_F(GiftAndFoodShopTest, APurchaseTakesTheShownPriceDownToTheLastCoinOrNothing) {
  struct Case {
    bool talent;
    int money, left, pieces;
    std::string toast;
  };
  const Case cases[] = {
      {false, 50, 0, 1, "购买成功!"},
      {false, 49, 49, 0, "没有足够的金币购买这个物品!"},
      {true, 40, 0, 1, "购买成功!"},
      {true, 39, 39, 0, "没有足够的金币购买这个物品!"},
  };
  for (const Case& c : cases) {
    Player::ClearTalent();
    if (c.talent) Discount(true);
    Player::GiftList.clear();
    Player::FoodList.clear();
    toasts.shown.clear();
    Shop::GiftPrice = {{7001, 50}};
    Shop::FoodPrice = {{8001, 50}};
    for (bool food : {false, true}) {
      SetMoney(c.money);
      food ? shop.EventBuyFood(0) : shop.EventBuyGift(0);
      EXPECT_EQ(Player::GetMoney(), c.left) << c.money << (food ? " food" : " gift");
      EXPECT_EQ(food ? Player::GetFoodQuantityInID(8001) : Player::GetGiftQuantityInID(7001), c.pieces);
    }
    EXPECT_EQ(toasts.shown, (std::vector<std::string>{c.toast, c.toast}));
    // The offer stays on sale either way.
    EXPECT_EQ(Shop::GiftPrice.size(), 1u);
    EXPECT_EQ(Shop::FoodPrice.size(), 1u);
  }
}

TEST_F(GiftAndFoodShopTest, TwoPurchasesOfOneOfferMakeOneStackOfTwo) {
  Shop::GiftPrice = {{7001, 30}, {7002, 30}};
  SetMoney(100);
  Frames(1);  // the status panels listen from the first frame
  shop.EventBuyGift(0);
  shop.EventBuyGift(0);
  ASSERT_EQ(Player::GiftList.size(), 1u);
  EXPECT_EQ(Player::GiftList[0]->ID, 7001);
  EXPECT_EQ(Player::GiftList[0]->Quantity, 2);
  EXPECT_EQ(Player::GetMoney(), 40);
  EXPECT_EQ(shop.gold->text, "40");
  // A position without an offer buys nothing.
  shop.EventBuyGift(2);
  shop.EventBuyFood(0);
  EXPECT_EQ(Player::GetMoney(), 40);
  EXPECT_TRUE(Player::FoodList.empty());
}

TEST_F(GiftAndFoodShopTest, ThePurchasePopupClosesOnSuccessOnly) {
  Shop::GiftPrice = {{7001, 50}};
  Shop::FoodPrice = {{8001, 50}};
  struct Case {
    bool food;
    int money;
    bool open;
  };
  const Case cases[] = {{true, 49, true}, {true, 50, false}, {false, 49, true}, {false, 50, false}};
  for (const Case& c : cases) {
    engine::GameObject& popup = c.food ? popups.confirm.Owner() : popups.moreConfirm.Owner();
    c.food ? popups.confirm.Open() : popups.moreConfirm.Open();
    Frames(2);
    SetMoney(c.money);
    c.food ? shop.EventBuyFood(0) : shop.EventBuyGift(0);
    For(100);
    EXPECT_EQ(TakesInput(popup), c.open) << (c.food ? "food " : "gift ") << c.money;
  }
}

TEST_F(GiftAndFoodShopTest, TheTabsShowOnePageAndOpeningShowsTheGifts) {
  struct Case {
    int id, page;
    bool gifts;
  };
  const Case steps[] = {{1, 1, false}, {0, 0, true}, {1, 1, false}, {5, 5, false}};
  for (const Case& c : steps) {
    shop.SwitchButton(c.id);
    EXPECT_EQ(shop.Page(), c.page);
    EXPECT_EQ(shop.shopGiftList->ActiveSelf(), c.gifts) << c.id;
    EXPECT_EQ(shop.shopFoodList->ActiveSelf(), !c.gifts) << c.id;
  }
  shop.Open();
  EXPECT_EQ(shop.Page(), 0);
  EXPECT_TRUE(shop.shopGiftList->ActiveSelf());
  EXPECT_FALSE(shop.shopFoodList->ActiveSelf());
  EXPECT_TRUE(TakesInput(shopObject));
  shop.Close();
  EXPECT_FALSE(TakesInput(shopObject));
}

TEST_F(GiftAndFoodShopTest, PurchasesReachTheFileWhenTheWindowCloses) {
  Shop::GiftPrice = {{7001, 30}};
  SetMoney(100);
  shop.EventBuyGift(0);
  For(50);
  EXPECT_FALSE(store.FileExists());
  shop.Open();
  shop.Close();
  For(500);
  ASSERT_TRUE(store.FileExists());
  EXPECT_EQ(store.Load("Player.Money", 0), 70);
}

}  // namespace
