#include <string>

#include "game/data/JsReader.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GlobalFunc.h"
#include "game/ui/UIManager.h"
#include "engine/assets/Assets.h"
#include "engine/widgets/LayoutGroup.h"
#include "game/windows/GiftAndFoodShop.h"
#include "game/windows/Shop.h"
#include "game/windows/ShopCard.h"
#include "tests/game/flow/DaysFixture.h"

namespace {

// The equipment shop in the game's scene: stocked by the town's build and on entering the town,
// its gold label written by the status refresh.
class ShopInTownTest : public DaysFixture {
 protected:
  void SetUp() override {
    DaysFixture::SetUp();
    for (int key = 1; key <= 10; ++key) Sys::JsReader::DropProbabilityList.Add(key, {100, 0, 0, 0, 0});
    for (int id = 1; id <= 12; ++id) {
      Data::ItemData::EquipTable row;
      row.Name = "剑" + std::to_string(id);
      row.Quality = 1;
      row.Price = {10};
      Sys::JsReader::EquipTables.Set(id, row);
    }
  }
  std::size_t ShownOffers() {
    std::size_t shown = 0;
    auto& list = *Town().shop->contentShopItemList;
    for (std::size_t i = 0; i < list.ChildCount(); ++i) shown += list.Child(i)->ActiveSelf() ? 1 : 0;
    return shown;
  }
};

TEST_F(ShopInTownTest, TheTownsBuildAndEnteringTheTownStockNineOffers) {
  Town().Init();
  EXPECT_EQ(UI::Shop::EquipCache.size(), 9u);
  EXPECT_EQ(ShownOffers(), 9u);
  // A sold-down stock of one offer leaves eight hidden cards, which a redraw would not reuse.
  UI::Shop::ChangeList({Data::GlobalFunc::GetEquip(1)});
  Town().shop->RefUI();
  ASSERT_EQ(ShownOffers(), 1u);
  gm->InTown();
  EXPECT_EQ(UI::Shop::EquipCache.size(), 9u);
  EXPECT_EQ(ShownOffers(), 9u);
  EXPECT_EQ(Town().shop->contentShopItemList->ChildCount(), 9u);  // the old cards went with Clear
}

TEST_F(ShopInTownTest, TheStatusRefreshWritesTheShopsGold) {
  Data::GameSave::Player::AddMoney(1234 - Data::GameSave::Player::GetMoney());
  gm->_uiManager->RefreshPlayerState();
  EXPECT_EQ(Town().shop->Gold->text, "1234");
}

TEST_F(ShopInTownTest, ANewDayRedrawsTheEquipmentButNotTheSupplyStore) {
  DayRows(0, 20);
  Town().Init();
  UI::Shop::ChangeList({Data::GlobalFunc::GetEquip(1)});
  Town().shop->RefUI();
  UI::GiftAndFoodShop::GiftPrice = {{8001, 15}};
  gm->NextDay(1);
  EXPECT_EQ(UI::Shop::EquipCache.size(), 9u);
  EXPECT_EQ(ShownOffers(), 9u);
  EXPECT_EQ(UI::GiftAndFoodShop::GiftPrice, (std::vector<UI::GiftAndFoodShop::Offer>{{8001, 15}}));
}

// A grid cell smaller than the card lets the next row cover its buy button.
TEST_F(ShopInTownTest, BothShopsGridsHoldWholeOfferCards) {
  auto& card = engine::Assets::Current().Instantiate("ShopCard", Town().Owner());
  const engine::Rect size = card.WorldRect();
  ASSERT_TRUE(Town().giftAndFoodShopWindow);
  for (engine::GameObject* grid : {Town().shop->contentShopItemList.Get(),
                                   Town().giftAndFoodShopWindow->contentShopGiftList.Get(),
                                   Town().giftAndFoodShopWindow->contentShopFoodList.Get()}) {
    ASSERT_NE(grid, nullptr);
    const auto& layout = *grid->GetComponent<engine::LayoutGroup>();
    EXPECT_GE(layout.cellSize.x, size.w) << grid->Name();
    EXPECT_GE(layout.cellSize.y, size.h) << grid->Name();
  }
}

}  // namespace
