/*
 * Works out which ids each shop pool can offer per tier, then counts, for every probability row,
 * how many different ids its draws can reach. A pool that falls short of the number of offers
 * shown gives a warning line. The draw rules are asked of UI::ShopDraw and UI::Shop, so the check
 * follows the shop's own code.
 */
#include "game/data/ShopStockCheck.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include <fmt/format.h>

#include "game/data/JsReader.h"
#include "game/windows/Shop.h"
#include "game/windows/ShopDraw.h"

namespace Data {

namespace {

constexpr const char* kProbability = "JsonL2/economy/probability";
constexpr const char* kEquip = "JsonL2/goods/equip";
constexpr const char* kPrice = "JsonL2/economy/gold_guwu";

struct Pool {
  const char* name;
  std::vector<const char*> tables;
  // The ids of each tier 0 to 4 the shop draws from.
  std::array<std::vector<int>, 5> tiers;
};

Pool EquipmentPool() {
  Pool pool{"the equipment shop", {kEquip}, {}};
  // The quality less one is an unchecked index into five tiers, so this relies on UI::Shop::Offers
  // accepting only qualities 1 to 5.
  for (const auto& [id, row] : Sys::JsReader::EquipTables)
    if (UI::Shop::Offers(row)) pool.tiers[static_cast<std::size_t>(row.Quality - 1)].push_back(id);
  return pool;
}

// A tier of the supply store needs both its ids and its price.
Pool SupplyPool(const char* name, const char* table, const Sys::JsReader::IdsByQuality& lists,
                const engine::OrderedMap<int, int>& prices) {
  // The price table counts as a source too: if it failed to load, the whole pool is skipped
  // instead of being reported for tiers left empty.
  Pool pool{name, {table, kPrice}, {}};
  for (int tier = 0; tier < 5; ++tier) {
    const std::vector<int>* ids = lists.Find(tier + 1);
    if (ids && prices.Find(tier + 1)) pool.tiers[static_cast<std::size_t>(tier)] = *ids;
  }
  return pool;
}

// The different ids the draws under one probability row can give.
std::size_t DifferentOffers(const std::array<int, 5>& row, const Pool& pool) {
  // One list spans all tiers, so an id found twice counts once: tiers reaching 1, 2 and 2, 3 give
  // three offers.
  std::vector<int> ids;
  for (int tier = 0; tier < 5; ++tier) {
    if (!UI::ShopDraw::CanDraw(row, tier)) continue;
    const std::vector<int>& list = pool.tiers[static_cast<std::size_t>(tier)];
    // Only the leading part of a tier's list that a draw can reach is counted, not its full
    // length.
    for (std::size_t i = 0; i < UI::ShopDraw::Reachable(list.size()); ++i)
      if (std::find(ids.begin(), ids.end(), list[i]) == ids.end()) ids.push_back(list[i]);
  }
  return ids.size();
}

}  // namespace

std::vector<CheckLine> ShopStockCheck::Lines(const std::set<std::string>& failed) {
  std::vector<CheckLine> lines;
  if (!failed.contains(kEquip)) {
    std::size_t number = 0;
    for (const auto& [id, row] : Sys::JsReader::EquipTables) {
      // Counted before the test, so the number is the row's position from 1 among all loaded rows,
      // not among the reported ones.
      ++number;
      if (row.Quality >= 1 && row.Quality <= 5 && row.Price.empty())
        lines.push_back({false, fmt::format("{}, row {} (Key {}), column \"Price\": quality {} without a price; the "
                                            "equipment shop never offers it and buys it for 0",
                                            kEquip, number, id, row.Quality)});
    }
  }
  // The price warnings above do not depend on the probability table, so they are still returned.
  if (failed.contains(kProbability)) return lines;
  const Pool pools[] = {
      EquipmentPool(),
      SupplyPool("the supply store's gifts", "JsonL2/goods/gift", Sys::JsReader::QualityGift, Sys::JsReader::BuyGift),
      SupplyPool("the supply store's food", "JsonL2/goods/food", Sys::JsReader::QualityFood, Sys::JsReader::BuyFood)};
  std::size_t number = 0;
  for (const auto& [key, row] : Sys::JsReader::DropProbabilityList) {
    ++number;
    for (const Pool& pool : pools) {
      if (std::any_of(pool.tables.begin(), pool.tables.end(), [&](const char* t) { return failed.contains(t); }))
        continue;
      const std::size_t offers = DifferentOffers(row, pool);
      if (offers < static_cast<std::size_t>(UI::ShopDraw::Offers))
        lines.push_back({false, fmt::format("{}, row {}: {} can draw only {} different offers under this row; it "
                                            "shows {}",
                                            kProbability, number, pool.name, offers, UI::ShopDraw::Offers)});
    }
  }
  return lines;
}

}  // namespace Data
