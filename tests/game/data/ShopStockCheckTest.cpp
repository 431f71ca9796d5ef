#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/data/JsReader.h"
#include "game/data/ShopStockCheck.h"

namespace {

class ShopStockCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { Sys::JsReader::ClearForTests(); }
  void TearDown() override { Sys::JsReader::ClearForTests(); }

  // `count` equipment rows of one quality with a price, ids from `first`.
  static void Equipment(int first, int count, int quality) {
    for (int id = first; id < first + count; ++id) {
      Data::ItemData::EquipTable row;
      row.Quality = quality;
      row.Price = {100, 200};
      Sys::JsReader::EquipTables.Add(id, row);
    }
  }
  // Gift and food lists of ten ids in every quality, priced, so only the equipment can fall short.
  static void FullSupplies() {
    for (int quality = 1; quality <= 5; ++quality) {
      std::vector<int> ids;
      for (int i = 1; i <= 10; ++i) ids.push_back(quality * 100 + i);
      Sys::JsReader::QualityGift.Add(quality, ids);
      Sys::JsReader::QualityFood.Add(quality, ids);
      Sys::JsReader::BuyGift.Add(quality, 50);
      Sys::JsReader::BuyFood.Add(quality, 20);
    }
  }
  static std::vector<std::string> Texts(const std::set<std::string>& failed = {}) {
    std::vector<std::string> texts;
    for (const auto& line : Data::ShopStockCheck::Lines(failed)) {
      EXPECT_FALSE(line.error) << line.text;
      texts.push_back(line.text);
    }
    return texts;
  }
};

// Nine different offers need ten ids in reachable tiers: the uniform pick never gives a list's last id.
TEST_F(ShopStockCheckTest, ARowIsWarnedOfWhenItsTiersCannotYieldNineDifferentOffers) {
  struct Case {
    std::array<int, 5> row;
    int tier0, tier1;  // equipment ids of qualities 1 and 2
    int offers;        // different offers the row can draw; 9 or more is not warned of
  };
  const Case cases[] = {
      {{100, 0, 0, 0, 0}, 10, 0, 9},
      {{100, 0, 0, 0, 0}, 9, 0, 8},
      {{0, 100, 0, 0, 0}, 20, 3, 2},   // only quality 2 can be drawn
      {{50, 50, 0, 0, 0}, 5, 5, 8},    // 4 + 4
      {{50, 50, 0, 0, 0}, 1, 9, 9},    // a one-id list gives its id
      {{0, 0, 0, 0, 0}, 4, 20, 3},     // nothing to draw from: every pick is quality 1
  };
  for (const Case& c : cases) {
    Sys::JsReader::ClearForTests();
    FullSupplies();
    Equipment(1000, c.tier0, 1);
    Equipment(2000, c.tier1, 2);
    Sys::JsReader::DropProbabilityList.Add(1, c.row);
    const auto texts = Texts();
    if (c.offers >= 9) {
      EXPECT_TRUE(texts.empty()) << c.tier0 << "/" << c.tier1 << ": " << (texts.empty() ? "" : texts[0]);
    } else {
      EXPECT_EQ(texts, std::vector<std::string>{"JsonL2/economy/probability, row 1: the equipment shop can draw only " +
                                                std::to_string(c.offers) + " different offers under this row; it shows 9"})
          << c.tier0 << "/" << c.tier1;
    }
  }
}

TEST_F(ShopStockCheckTest, SupplyTiersWithoutAPriceAndPricelessEquipmentAreWarnedOf) {
  Equipment(1000, 10, 1);
  Data::ItemData::EquipTable priceless;
  priceless.Quality = 3;
  Sys::JsReader::EquipTables.Add(3001, priceless);
  priceless.Quality = 6;  // relics are never sold: no price needed
  Sys::JsReader::EquipTables.Add(6001, priceless);
  Sys::JsReader::QualityGift.Add(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});  // no BuyGift row for quality 1
  Sys::JsReader::QualityFood.Add(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  Sys::JsReader::BuyFood.Add(1, 20);
  Sys::JsReader::DropProbabilityList.Add(1, {100, 0, 0, 0, 0});
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "JsonL2/goods/equip, row 11 (Key 3001), column \"Price\": quality 3 without a price; the "
                         "equipment shop never offers it and buys it for 0",
                         "JsonL2/economy/probability, row 1: the supply store's gifts can draw only 0 different "
                         "offers under this row; it shows 9"}));
  // A table that failed to load has its own error.
  EXPECT_EQ(Texts({"JsonL2/goods/equip", "JsonL2/economy/gold_guwu"}), std::vector<std::string>{});
  EXPECT_EQ(Texts({"JsonL2/goods/equip", "JsonL2/economy/probability"}), std::vector<std::string>{});
}

}  // namespace
