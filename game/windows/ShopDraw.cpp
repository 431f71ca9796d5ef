/*
 * Picks the ids a shop puts on offer. RowPosition turns the player's progress into a row of the
 * probability table, and DistinctIds repeats Tier and UniformPick on that row until it has enough
 * different ids. Reachable and CanDraw make no draw themselves; they tell which ids and tiers such
 * a draw can produce.
 */
#include "game/windows/ShopDraw.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/battle/Calculate.h"
#include "game/data/JsReader.h"
#include "game/state/GameSaveAbyss.h"
#include "game/state/GameSavePlayer.h"

namespace UI {

int ShopDraw::RowPosition(int offset, int layer, bool talent1016, bool adRef) {
  // The bonuses are capped before the offset is added, which matters for a negative offset: offset
  // -2 at layer 12 gives 7, not 9. Offset 2 at layer 5 with the talent gives 8.
  int reached = std::min(layer + (talent1016 ? 1 : 0) + (adRef ? 1 : 0), LastRow);
  return std::min(offset + reached, LastRow);
}

int ShopDraw::RowPosition(int offset, bool adRef) {
  return RowPosition(offset, Data::GameSave::Abyss::Layer, Data::GameSave::Player::HasTalentAndTrue(1016), adRef);
}

int ShopDraw::UniformPick(int n) {
  if (n - 1 <= 0) return 0;
  return engine::Random::Next(0, n - 1);
}

std::size_t ShopDraw::Reachable(std::size_t n) { return n <= 1 ? n : n - 1; }

bool ShopDraw::CanDraw(const std::array<int, 5>& row, int tier) {
  if (tier < 0 || tier >= static_cast<int>(row.size())) return false;
  if (row[static_cast<std::size_t>(tier)] > 0) return true;
  // Mirrors the fallback of the weighted pick: for a row of zeros tier 0 passes and tier 1 does
  // not.
  return tier == 0 && std::none_of(row.begin(), row.end(), [](int percent) { return percent > 0; });
}

int ShopDraw::Tier(const std::array<int, 5>& row) {
  std::vector<float> weights;
  for (int percent : row) weights.push_back(static_cast<float>(percent) / 100.0f);
  return Battle::Calculate::RandomValue(weights);
}

std::vector<int> ShopDraw::DistinctIds(const std::string& shop, int position, const TierIds& tierIds) {
  const auto& table = Sys::JsReader::DropProbabilityList;
  std::vector<int> ids;
  if (table.Empty()) {
    engine::Log::Error("[{0}] 掉落概率表为空, 商店没有商品", shop);
    return ids;
  }
  // A negative position is raised to 0 before the cast, as it would otherwise become a huge
  // unsigned number; the empty check above keeps Size() - 1 from wrapping.
  const auto& entry = table.EntryAt(std::min<std::size_t>(static_cast<std::size_t>(std::max(position, 0)), table.Size() - 1));
  for (int attempt = 0; attempt < MaxAttempts && static_cast<int>(ids.size()) < Offers; ++attempt) {
    const std::vector<int>* list = tierIds(Tier(entry.second));
    // A tier without ids uses up an attempt, as does a duplicate below, so the loop ends even when
    // the lists hold too few ids.
    if (list == nullptr || list->empty()) continue;
    int id = (*list)[static_cast<std::size_t>(UniformPick(static_cast<int>(list->size())))];
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  }
  if (static_cast<int>(ids.size()) < Offers) {
    engine::Log::Warning("[{0}] 掉落概率表 Key {1} 只抽到 {2} 种不同的商品", shop, entry.first, ids.size());
  }
  return ids;
}

}  // namespace UI
