// The gift and food shop: what an offer costs, purchases (money, stacks, the popups) and the tabs.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/save/SaveStore.h"
#include "game/data/JsReader.h"
#include "game/scene/ShopCardBuilder.h"
#include "game/windows/ShopCard.h"
#include "game/events/MsgEvents.h"
#include "game/state/GameSaveMaster.h"
#include "game/windows/GiftAndFoodShop.h"
#include "tests/game/windows/ItemWindowFixture.h"

namespace {

using Shop = UI::GiftAndFoodShop;

// Hangs a shop window on the fixture's canvas and wires its fields by hand, since the base builds
// only the inventory and the popups. An offer is an id and a price in the static GiftPrice or
// FoodPrice; the tests fill these lists directly and name an offer by its position.
class GiftAndFoodShopTest : public ItemWindowFixture {
 protected:
  void SetUp() override {
    ItemWindowFixture::SetUp();
    // The price lists are static, so offers left by an earlier test would still be on sale here.
    // TearDown empties them again for whichever test runs next.
    Shop::GiftPrice.clear();
    Shop::FoodPrice.clear();
    // Gifts are confirmed in moreConfirm and food in confirm, so the popup test has to read a
    // different object for each kind.
    shop.playerMoreConfirmCheck = &popups.moreConfirm;
    shop.playerBackpackCheck = &popups.confirm;
    shop.shopGiftList = &shopObject.AddChild("shopGiftList");
    shop.shopFoodList = &shopObject.AddChild("shopFoodList");
    shop.gold = &shopObject.AddChild("gold").AddComponent<engine::TextLabel>();
    ui.giftAndFoodShopWindow = &shop;
    ShopCardBuilder::RegisterTemplates();
    shop.contentShopGiftList = &shopObject.AddChild("contentShopGiftList");
    shop.contentShopFoodList = &shopObject.AddChild("contentShopFoodList");
    EventManager::Register<Event::Msg::Push>(&toasts, &Toasts::On);
    // The save layer is handed a pointer to a member of this fixture, so TearDown has to put null
    // back before the store is destroyed.
    Data::GameSave::UseStore(&store);
  }
  void TearDown() override {
    EventManager::Unregister<Event::Msg::Push>(&toasts, &Toasts::On);
    Data::GameSave::UseStore(nullptr);
    Shop::GiftPrice.clear();
    Shop::FoodPrice.clear();
    // The base goes last because it deletes the folder that the store writes into.
    ItemWindowFixture::TearDown();
  }
  // Taking away the whole balance and adding the amount gives exactly that amount whatever was
  // there before: from 40 to 100 it goes 40, 0, 100.
  static void SetMoney(int money) {
    Player::DelMoney(Player::GetMoney());
    Player::AddMoney(money);
  }
  // Passing false leaves the talent listed but not in force. That is a different state from
  // ClearTalent, where it is absent, and both must charge the full price.
  static void Discount(bool held) { Player::SetTalent({{Shop::kDiscountTalent, held}}); }

  struct Toasts {
    std::vector<std::string> shown;
    void On(const Event::Msg::Push& p) { shown.push_back(p.msg); }
  };
  Toasts toasts;
  engine::SaveStore store{dir, Data::GameSave::Tag};
  // Members are initialised in the order they are declared, after those of the base, so canvas
  // already exists here and shopObject has to stand above shop.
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
    // Without this the talent of the row before would still count in a row that has none.
    Player::ClearTalent();
    if (c.talent) Discount(c.held);
    EXPECT_EQ(Shop::Charge(c.price), c.charge) << c.price << (c.held ? " held" : "");
  }
}

// Both sides of the limit are tried: 50 coins pay a price of 50 and leave 0, while with 49 nothing
// moves. Under the talent the limit drops to 40, so the money has to be compared with the
// discounted charge and not with the listed price.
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
      // The balance is set again for each kind; otherwise the gift would have used up the money
      // and the food purchase would fail.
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

// The second purchase must raise the quantity of the existing stack: 100 less twice 30 leaves 40.
// The neighbour 7002 has the same price, so a wrong position would show in the id and not in the
// money.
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
  // The label has followed both purchases although the window was never opened in this test.
  EXPECT_EQ(shop.gold->text, "40");
  // A position without an offer buys nothing.
  shop.EventBuyGift(2);
  // FoodPrice is empty, so even position 0 is past its end, just as 2 is for the two gifts.
  shop.EventBuyFood(0);
  EXPECT_EQ(Player::GetMoney(), 40);
  EXPECT_TRUE(Player::FoodList.empty());
}

// Each row opens position 1, whose name and price differ from those of position 0. A popup bound
// to the wrong offer would show another name, or would sell for 10 coins in the rows where 49 must
// not be enough for 50.
TEST_F(GiftAndFoodShopTest, ThePurchasePopupBuysItsOfferAndClosesOnSuccessOnly) {
  // The popups take the shown names from these tables. The purchase itself gets by with the price
  // lists, as the tests above have no rows at all.
  StackRow(Sys::JsReader::GiftTables, 7001, "花束", 2);
  StackRow(Sys::JsReader::GiftTables, 7002, "香囊", 3);
  StackRow(Sys::JsReader::FoodTables, 8001, "干粮", 1);
  StackRow(Sys::JsReader::FoodTables, 8002, "烤肉", 2);
  Shop::GiftPrice = {{7001, 10}, {7002, 50}};
  Shop::FoodPrice = {{8001, 10}, {8002, 50}};
  struct Case {
    bool food;
    int money;
    bool open;
    int pieces;
  };
  const Case cases[] = {{true, 49, true, 0}, {true, 50, false, 1}, {false, 49, true, 0}, {false, 50, false, 1}};
  for (const Case& c : cases) {
    Player::GiftList.clear();
    Player::FoodList.clear();
    // The second offer's popup: the name and the action are the second offer's.
    c.food ? shop.OpenFoodPurchase(1) : shop.OpenGiftPurchase(1);
    Frames(2);
    UI::PlayerConfirm& food = popups.confirm;
    UI::PlayerMoreConfirm& gift = popups.moreConfirm;
    engine::GameObject& popup = c.food ? food.Owner() : gift.Owner();
    ASSERT_TRUE(TakesInput(popup));
    EXPECT_EQ(c.food ? food.buttonText->text : gift.buttonText->text, "购买");
    EXPECT_EQ(c.food ? food.itemNameText->text : gift.nameText->text, c.food ? "烤肉" : "香囊");
    SetMoney(c.money);
    (c.food ? food.button : gift.button)->Click();
    // A popup may go on taking input for a moment after Close, as the equipment popup does for 20
    // ms, so its state is read after a longer wait.
    For(100);
    EXPECT_EQ(TakesInput(popup), c.open) << (c.food ? "food " : "gift ") << c.money;
    EXPECT_EQ(c.food ? Player::GetFoodQuantityInID(8002) : Player::GetGiftQuantityInID(7002), c.pieces);
  }
  // Reopened, the food popup's button holds the one purchase action only.
  shop.OpenFoodPurchase(1);
  shop.OpenFoodPurchase(0);
  SetMoney(100);
  popups.confirm.button->Click();
  // If the action of the first opening were still attached, the click would also buy the offer at
  // 50 and leave 40. A balance of 90 means that 10 was taken once.
  EXPECT_EQ(Player::GetMoney(), 90);
}

// The page keeps the number it was given, so 5 stays 5, and the food list is shown for it just as
// for 1.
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
  // The last step left page 5 with the food list up, so opening really has something to set back.
  shop.Open();
  EXPECT_EQ(shop.Page(), 0);
  EXPECT_TRUE(shop.shopGiftList->ActiveSelf());
  EXPECT_FALSE(shop.shopFoodList->ActiveSelf());
  EXPECT_TRUE(TakesInput(shopObject));
  shop.Close();
  EXPECT_FALSE(TakesInput(shopObject));
}

// A purchase changes the state in memory only; 50 ms later there is still no file. Closing the
// window is what leads to the write, and the file then holds 100 less 30.
TEST_F(GiftAndFoodShopTest, PurchasesReachTheFileWhenTheWindowCloses) {
  Shop::GiftPrice = {{7001, 30}};
  SetMoney(100);
  shop.EventBuyGift(0);
  For(50);
  EXPECT_FALSE(store.FileExists());
  shop.Open();
  shop.Close();
  // The write need not be done when Close returns, so the file is looked for after a wait.
  For(500);
  ASSERT_TRUE(store.FileExists());
  EXPECT_EQ(store.Load("Player.Money", 0), 70);
}

// One row that always gives quality 2 (gifts 7001..7010, food 8001..8010; the last of each list
// is never drawn), priced 50 for gifts and 30 for food.
class GiftAndFoodShopStockTest : public GiftAndFoodShopTest {
 protected:
  void SetUp() override {
    GiftAndFoodShopTest::SetUp();
    // The chance of quality q stands at index q - 1, so the 100 here belongs to quality 2. A later
    // test puts 50 at indexes 1 and 2 to split the draws between qualities 2 and 3.
    Sys::JsReader::DropProbabilityList.Set(1, {0, 100, 0, 0, 0});
    for (int i = 0; i < 10; ++i) {
      StackRow(Sys::JsReader::GiftTables, 7001 + i, "礼物" + std::to_string(i), 2);
      StackRow(Sys::JsReader::FoodTables, 8001 + i, "食物" + std::to_string(i), 2);
      // A piece needs both entries: its table row gives the name, and the list of its quality is
      // what the draw picks from.
      Sys::JsReader::QualityGift[2].push_back(7001 + i);
      Sys::JsReader::QualityFood[2].push_back(8001 + i);
    }
    // Prices hang on the quality and not on the piece, so one entry per list is enough for all ten
    // ids.
    Sys::JsReader::BuyGift.Set(2, 50);
    Sys::JsReader::BuyFood.Set(2, 30);
  }
  // Drops the prices and sorts the ids, because the draw may bring the pieces in any order.
  static std::vector<int> Ids(const std::vector<Shop::Offer>& offers) {
    std::vector<int> ids;
    for (const auto& o : offers) ids.push_back(o[0]);
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  // The shown cards of a tab: "name price".
  static std::vector<std::string> Shown(const engine::GameObject& content) {
    std::vector<std::string> cards;
    for (std::size_t i = 0; i < content.ChildCount(); ++i) {
      const engine::GameObject& card = *content.Child(i);
      if (!card.ActiveSelf()) continue;
      const auto* c = card.GetComponent<UI::ShopCard>();
      cards.push_back(c->Name + " " + std::to_string(c->Price));
    }
    return cards;
  }
};

// The draw is random, yet the outcome is exact: nine different picks from the nine ids that can be
// drawn must be all of them. A repeated piece would push one id out and break the comparison.
TEST_F(GiftAndFoodShopStockTest, InitOffersNineDifferentPiecesPricedByQualityAndTwiceMakesNoMoreCards) {
  const std::vector<int> gifts{7001, 7002, 7003, 7004, 7005, 7006, 7007, 7008, 7009};
  const std::vector<int> foods{8001, 8002, 8003, 8004, 8005, 8006, 8007, 8008, 8009};
  for (bool talent : {false, true}) {
    Player::ClearTalent();
    if (talent) Discount(true);
    shop.Init();
    // The second call has to replace the offers and reuse the cards; if it appended, there would
    // be 18 of each.
    shop.Init();
    EXPECT_EQ(Ids(Shop::GiftPrice), gifts);
    EXPECT_EQ(Ids(Shop::FoodPrice), foods);
    // The stored price stays at the full 50 even with the talent. The discount shows on the card,
    // which reads 40, so storing the reduced price would take it off twice.
    for (const auto& o : Shop::GiftPrice) EXPECT_EQ(o[1], 50);
    for (const auto& o : Shop::FoodPrice) EXPECT_EQ(o[1], 30);
    const std::vector<std::string> cards = Shown(*shop.contentShopGiftList);
    ASSERT_EQ(cards.size(), 9u);
    EXPECT_EQ(shop.contentShopGiftList->ChildCount(), 9u);
    for (const std::string& card : cards) EXPECT_TRUE(card.ends_with(talent ? " 40" : " 50")) << card;
    // A press on a card opens the purchase of its own offer.
    auto* card = shop.contentShopGiftList->Child(3)->GetComponent<UI::ShopCard>();
    card->myselfButton->Click();
    EXPECT_EQ(popups.moreConfirm.nameText->text, card->Name);
  }
}

// A draw that lands on an unusable tier is repeated and leaves no gap: gifts can end only in
// quality 3 and food only in quality 2, and both lists still reach nine.
TEST_F(GiftAndFoodShopStockTest, ATierWithoutPriceOrIdsIsDrawnAgain) {
  // Half the draws give quality 3: gifts have ids but no price there, food has a price but no ids.
  Sys::JsReader::DropProbabilityList.Set(1, {0, 50, 50, 0, 0});
  // This removes the price that SetUp gave quality 2. The gift ids of that quality stay listed, so
  // the missing price alone rules them out.
  Sys::JsReader::BuyGift.Clear();
  Sys::JsReader::BuyGift.Set(3, 70);
  Sys::JsReader::BuyFood.Set(3, 90);
  for (int i = 0; i < 10; ++i) {
    StackRow(Sys::JsReader::GiftTables, 7101 + i, "高级礼物" + std::to_string(i), 3);
    Sys::JsReader::QualityGift[3].push_back(7101 + i);
  }
  shop.Init();
  EXPECT_EQ(Ids(Shop::GiftPrice), (std::vector<int>{7101, 7102, 7103, 7104, 7105, 7106, 7107, 7108, 7109}));
  for (const auto& o : Shop::GiftPrice) EXPECT_EQ(o[1], 70);
  EXPECT_EQ(Ids(Shop::FoodPrice), (std::vector<int>{8001, 8002, 8003, 8004, 8005, 8006, 8007, 8008, 8009}));
  for (const auto& o : Shop::FoodPrice) EXPECT_EQ(o[1], 30);
}

// The lists are overwritten with one made-up offer after Init, so a size of 9 tells of a redraw
// and a size of 1 of none.
TEST_F(GiftAndFoodShopStockTest, ARestockRedrawsTheChosenTabOnlyWhenTheVideoWasWatched) {
  struct Case {
    int page;
    bool end;
    bool gifts, foods;  // redrawn
  };
  const Case cases[] = {{0, true, true, false}, {1, true, false, true}, {0, false, false, false}, {1, false, false, false}};
  for (const Case& c : cases) {
    shop.Init();
    shop.SwitchButton(c.page);
    Shop::GiftPrice = {{1, 1}};
    Shop::FoodPrice = {{2, 2}};
    shop.OpenRandomListAD();
    // No video is played; the broadcast takes the place of its end, and the flag says whether it
    // was watched.
    EventManager::Broadcast(Event::Ad::AdPlayEndEvent{{}, c.end});
    EXPECT_EQ(Shop::GiftPrice.size(), c.gifts ? 9u : 1u) << c.page << c.end;
    EXPECT_EQ(Shop::FoodPrice.size(), c.foods ? 9u : 1u) << c.page << c.end;
    // The handler ran once: a second video end changes nothing.
    Shop::GiftPrice = {{1, 1}};
    Shop::FoodPrice = {{2, 2}};
    // This end counts as watched, so in the rows where the first did not, it also shows that an
    // unwatched video uses up the request.
    EventManager::Broadcast(Event::Ad::AdPlayEndEvent{{}, true});
    EXPECT_EQ(Shop::GiftPrice.size(), 1u);
    EXPECT_EQ(Shop::FoodPrice.size(), 1u);
  }
}

}  // namespace
