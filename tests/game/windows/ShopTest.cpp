/*
 * Drives the shop window and its dialog through buying, selling, restocking and changing tabs.
 * Rows put in the item table become offers with drawn prices, the offers become cards, a click on
 * a card fills the dialog, and the dialog's button changes the player's money and items. The
 * offers and their prices sit in two static lists that run in step, and the player's state and the
 * tables are static as well, so they are cleared before and after each test. Rows must exist
 * before a piece is offered, and number draws must be queued before the call that takes them.
 */
#include "game/windows/Shop.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedSource.h"
#include "engine/save/SaveStore.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/events/MsgEvents.h"
#include "game/scene/ShopBuilder.h"
#include "game/state/GameSave.h"
#include "game/state/GameSaveAbyss.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GlobalFunc.h"
#include "game/windows/BackpackCard.h"
#include "game/windows/ShopCard.h"
#include "tests/game/ui/UiFixture.h"
#include "tests/game/windows/QualityFrames.h"

namespace {

using Data::GameSave;
using Player = Data::GameSave::Player;
using Sys::JsReader;

struct Heard {
  std::vector<std::string> toasts;
  void Toast(const Event::Msg::Push& p) { toasts.push_back(p.msg); }
};

// The shop and its dialog as the scene builds them over an empty content folder, with quality
// frames, a save folder of its own, scripted draws and ten probability rows that give quality 1.
class ShopTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    GameSave::ClearForTests();
    JsReader::ClearForTests();
    // The static save state is pointed at a member of this fixture, so TearDown has to detach it
    // again before the store is destroyed.
    GameSave::UseStore(&store);
    frames_.emplace();
    for (int key = 1; key <= 10; ++key) JsReader::DropProbabilityList.Add(key, {100, 0, 0, 0, 0});
    auto scripted = std::make_unique<engine::ScriptedSource>();
    draws = scripted.get();
    previous_ = engine::Random::Install(std::move(scripted));
    EventManager::Register(&heard, &Heard::Toast);
    Start();
  }
  void TearDown() override {
    For(50);  // lets a running save end
    engine::Random::Install(std::move(previous_));
    GameSave::UseStore(nullptr);
    GameSave::ClearForTests();
    JsReader::ClearForTests();
    frames_.reset();
    UiFixture::TearDown();
    std::filesystem::remove_all(dir);
  }

  // A second call for the same id replaces its row, which lets the price cases reuse id 1. The
  // price list may hold a range with the higher value first, a single value, or nothing.
  static void Row(int id, int quality, std::vector<int> price) {
    Data::ItemData::EquipTable row;
    row.Name = "装备" + std::to_string(id);
    row.Quality = quality;
    row.Icon = "e" + std::to_string(id);
    row.Desc = "说明" + std::to_string(id);
    row.Price = std::move(price);
    row.AttrList.Set(Battle::BattleAttr::AP, 4);
    JsReader::EquipTables.Set(id, row);
  }
  static std::shared_ptr<Data::ItemData::EquipSave> Piece(int id) {
    auto piece = std::make_shared<Data::ItemData::EquipSave>();
    piece->ID = id;
    return piece;
  }
  // The shop offering exactly these pieces (each row priced by one value, so nothing is drawn).
  void Offer(const std::vector<int>& ids) {
    Shop::Equips pieces;
    for (int id : ids) pieces.push_back(Data::GlobalFunc::GetEquip(id));
    UI::Shop::ChangeList(pieces);
    shop.RefUI();
  }
  // Hidden children are passed over, so cards that stay in the list but are switched off do not
  // count as offers. The pointers belong to the scene; fetch them again after the shop has redrawn
  // its list.
  std::vector<UI::ShopCard*> ShownOffers() const {
    std::vector<UI::ShopCard*> out;
    for (std::size_t i = 0; i < shop.contentShopItemList->ChildCount(); ++i)
      if (shop.contentShopItemList->Child(i)->ActiveSelf())
        out.push_back(shop.contentShopItemList->Child(i)->GetComponent<UI::ShopCard>());
    return out;
  }
  std::vector<UI::BackpackCard*> ShownSales() const {
    std::vector<UI::BackpackCard*> out;
    for (std::size_t i = 0; i < shop.contentSellItemList->ChildCount(); ++i)
      if (shop.contentSellItemList->Child(i)->ActiveSelf())
        out.push_back(shop.contentSellItemList->Child(i)->GetComponent<UI::BackpackCard>());
    return out;
  }
  std::vector<int> OfferIds() const {
    std::vector<int> out;
    for (const auto& offer : UI::Shop::EquipCache) out.push_back(offer.Save->ID);
    return out;
  }

  using Shop = UI::Shop;

  // Must stay ahead of content and store, which are built from it in declaration order. The
  // process id and the test name keep tests that run at the same time out of each other's folders.
  std::filesystem::path dir = [] {
    auto path = std::filesystem::temp_directory_path() /
                ("shop-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(path / "save");
    return path;
  }();
  engine::Assets content{dir};
  engine::SaveStore store{dir / "save", GameSave::Tag};
  UI::Shop& shop = ShopBuilder::Build(canvas);
  UI::ShopConfirm& confirm = ShopBuilder::BuildConfirm(canvas, shop);
  engine::ScriptedSource* draws = nullptr;
  Heard heard;

 private:
  std::unique_ptr<engine::RandomSource> previous_;
  std::optional<QualityFrames> frames_;
};

TEST_F(ShopTest, PricesAreDrawnWithinTheRowAndDiscountedBy1017) {
  struct Case {
    std::vector<int> price;
    std::vector<int> draws;  // the scripted source rejects a draw outside the asked range
    bool talent1017;
    int drawn;
    int shown;
  };
  // A range of 300 and 200 draws from 200 up to 299, and equal or single values need no draw. The
  // discount takes a fifth off and drops the fraction: 99 becomes 79.2 and shows as 79, while 100
  // shows as 80.
  const std::vector<Case> cases{
      {{300, 200}, {299}, false, 299, 299}, {{300, 200}, {200}, false, 200, 200}, {{250, 250}, {}, false, 250, 250},
      {{250}, {}, false, 250, 250},         {{99}, {}, true, 99, 79},            {{100}, {}, true, 100, 80},
  };
  for (const Case& c : cases) {
    Row(1, 2, c.price);
    for (int d : c.draws) draws->Int(d);
    Player::SetTalent(c.talent1017 ? Player::Talents{{1017, true}} : Player::Talents{});
    Offer({1});
    EXPECT_EQ(draws->Remaining(), 0u);
    // The list keeps the price before the discount; the reduced amount appears on the card.
    ASSERT_EQ(Shop::Price, std::vector<int>{c.drawn});
    ASSERT_EQ(ShownOffers().size(), 1u);
    EXPECT_EQ(ShownOffers()[0]->ItemPriceText->text, std::to_string(c.shown));
    EXPECT_EQ(ShownOffers()[0]->ItemQuantityText->text, "0");
  }
  draws->Int(300);
  Row(1, 2, {300, 200});
  EXPECT_ANY_THROW(Offer({1}));
}

TEST_F(ShopTest, APurchaseTakesTheShownPriceSavesAndLeavesTheOfferOut) {
  Row(1, 2, {99});
  Row(2, 3, {500});
  Player::SetTalent({{1017, true}});
  // AddMoney takes a change, not a balance, so the difference sets the purse to exactly 79. Having
  // just the price must be enough to buy.
  Player::AddMoney(79 - Player::GetMoney());
  Offer({1, 2});
  shop.Init();
  ShownOffers()[0]->myselfButton->Click();
  EXPECT_EQ(confirm.ItemPriceText->text, "79");
  EXPECT_EQ(confirm.descText->text, "说明1\r\n<color=green>攻击力 +4</color>\r\n");
  // Offering pieces and opening the dialog write nothing; the save comes with the purchase.
  EXPECT_FALSE(store.FileExists());
  confirm.button->Click();
  EXPECT_EQ(Player::GetMoney(), 0);
  EXPECT_EQ(heard.toasts, std::vector<std::string>{"购买成功!"});
  ASSERT_EQ(Player::EquipList.size(), 1u);
  EXPECT_EQ(Player::EquipList[0]->ID, 1);
  EXPECT_EQ(Player::EquipList[0]->Attr.At(Battle::BattleAttr::AP), 4);
  EXPECT_EQ(OfferIds(), std::vector<int>{2});
  // The price has to leave with its offer. If the 99 stayed behind, piece 2 would move to the
  // front and be sold at the wrong price. Its card is renumbered to index 0 for the same reason.
  EXPECT_EQ(Shop::Price, std::vector<int>{500});
  ASSERT_EQ(ShownOffers().size(), 1u);
  EXPECT_EQ(ShownOffers()[0]->ID, 2);
  EXPECT_EQ(ShownOffers()[0]->Index, 0);
  For(50);
  EXPECT_TRUE(store.FileExists());

  // Too little money: a toast and no change at all.
  heard.toasts.clear();
  // This is the card's other button, and it leads to the same dialog.
  ShownOffers()[0]->button->Click();
  confirm.button->Click();
  EXPECT_EQ(heard.toasts, std::vector<std::string>{"没有足够的金币购买这个物品!"});
  EXPECT_EQ(Player::GetMoney(), 0);
  EXPECT_EQ(OfferIds(), std::vector<int>{2});
  EXPECT_EQ(Player::EquipList.size(), 1u);
}

TEST_F(ShopTest, ASaleAddressesTheEntryItselfAndPaysHalfTheBasePrice) {
  Row(1, 2, {155, 400});
  Row(2, 1, {});
  shop.Init();
  // The piece without a row gets no card but still takes up position 0, so the first card must
  // carry index 1. Selling by the card's place on the page would remove 99 instead of 1.
  Player::EquipList = {Piece(99), Piece(1), Piece(2)};  // 99 has no row
  Player::AddMoney(-Player::GetMoney());
  shop.SwitchButton(1);
  auto sales = ShownSales();
  ASSERT_EQ(sales.size(), 2u);
  EXPECT_EQ(sales[0]->Index, 1);
  sales[0]->iButton->Click();
  // Half of the first value in the row, rounded down: 155 gives 77. The 400 plays no part.
  EXPECT_EQ(confirm.ItemPriceText->text, "77");
  confirm.button->Click();
  EXPECT_EQ(Player::GetMoney(), 77);
  EXPECT_EQ(heard.toasts, std::vector<std::string>{"出售成功!"});
  ASSERT_EQ(Player::EquipList.size(), 2u);
  EXPECT_EQ(Player::EquipList[0]->ID, 99);
  EXPECT_EQ(Player::EquipList[1]->ID, 2);
  // A row without a price sells for 0.
  ShownSales()[0]->iButton->Click();
  EXPECT_EQ(confirm.ItemPriceText->text, "0");
}

TEST_F(ShopTest, InitOnSeveralDaysListsEachSellableIdOnce) {
  Row(11, 1, {10});
  Row(12, 1, {10});
  Row(31, 3, {});  // no price: never offered
  Row(51, 5, {10});
  Row(61, 6, {10});  // relics are not sold
  shop.Init();
  shop.Init();
  // Quality q fills the list at q - 1, so 51 lands in the fifth. The second Init must rebuild the
  // lists, not add to them, or 11 and 12 would appear twice.
  EXPECT_EQ(Shop::QualityItem, (std::vector<std::vector<int>>{{11, 12}, {}, {}, {}, {51}, {}}));
  EXPECT_TRUE(sink->Contains(engine::LogType::Warning, "装备 31 没有价格"));
}

TEST_F(ShopTest, ARestockGrantDrawsUnderTheNextRowOnlyWhenTheVideoEnded) {
  JsReader::DropProbabilityList.Clear();
  JsReader::DropProbabilityList.Add(1, {100, 0, 0, 0, 0});
  JsReader::DropProbabilityList.Add(2, {100, 0, 0, 0, 0});
  // With layer 1 a plain restock reads position 1, which is key 2 and gives quality 1. The grant
  // moves one further to key 3, the one row here that gives quality 2, so the ids show which row
  // was used.
  JsReader::DropProbabilityList.Add(3, {0, 100, 0, 0, 0});
  for (int id = 100; id < 111; ++id) Row(id, 1, {10});
  for (int id = 200; id < 211; ++id) Row(id, 2, {20});
  GameSave::Abyss::Layer = 1;
  shop.Init();
  // Two numbers per offer are enough because the rows have a single price, which takes no draw.
  for (int pick = 0; pick < 9; ++pick) draws->Int(0).Int(pick);
  shop.RandomList(0);
  EXPECT_EQ(OfferIds(), (std::vector<int>{100, 101, 102, 103, 104, 105, 106, 107, 108}));
  EXPECT_EQ(ShownOffers().size(), 9u);

  shop.OpenRandomListAD();
  Event::Ad::AdPlayEndEvent failed;
  failed.End = false;
  // A video that did not end uses up the request without restocking, so the shop has to be asked
  // again before a later success counts.
  EventManager::Broadcast(failed);
  Event::Ad::AdPlayEndEvent ended;
  ended.End = true;
  EventManager::Broadcast(ended);  // the handler left with the failed video
  EXPECT_EQ(OfferIds().front(), 100);

  shop.OpenRandomListAD();
  for (int pick = 0; pick < 9; ++pick) draws->Int(0).Int(pick);
  EventManager::Broadcast(ended);
  EXPECT_EQ(OfferIds(), (std::vector<int>{200, 201, 202, 203, 204, 205, 206, 207, 208}));
  EXPECT_EQ(draws->Remaining(), 0u);
  EventManager::Broadcast(ended);  // once per video
  EXPECT_EQ(draws->Remaining(), 0u);
}

TEST_F(ShopTest, TabsSwapLooksPagesAndTheRestockButton) {
  // Tab 0 is the buying page and tab 1 the selling page. The D text shows on the tab that is not
  // chosen and the H text on the one that is.
  shop.SwitchButton(1);
  EXPECT_EQ(shop.button1Image->sprite, shop.buttonDisImage);
  EXPECT_EQ(shop.button2Image->sprite, shop.buttonNorImage);
  EXPECT_TRUE(shop.sellDisplay->ActiveSelf());
  EXPECT_FALSE(shop.buyDisplay->ActiveSelf());
  EXPECT_TRUE(shop.button1DText->ActiveSelf() && shop.button2HText->ActiveSelf());
  EXPECT_FALSE(shop.button1HText->ActiveSelf() || shop.button2DText->ActiveSelf());
  EXPECT_FALSE(shop.refShop->Owner().ActiveSelf());
  // An index without a tab changes nothing, so the selling page stays open.
  shop.SwitchButton(2);
  EXPECT_TRUE(shop.sellDisplay->ActiveSelf());
  shop.SwitchButton(0);
  EXPECT_EQ(shop.button1Image->sprite, shop.buttonNorImage);
  EXPECT_TRUE(shop.buyDisplay->ActiveSelf());
  EXPECT_FALSE(shop.sellDisplay->ActiveSelf());
  EXPECT_TRUE(shop.refShop->Owner().ActiveSelf());
}

}  // namespace
