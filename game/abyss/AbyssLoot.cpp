/*
 * Turns a won fight into loot and pay. For each enemy BattleEndEnemyDrop draws a quality and then
 * an item of that quality, gathering the ids in one group. Gold goes straight to the player's
 * save, while the return power adds up in goPowerGet, and both amounts become the group's extra
 * text. GetItemGroupEvent then fills the bag and writes the card, and the player display is
 * refreshed last, when the new money is in place.
 */
#include <fmt/format.h>

#include <vector>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/abyss/Abyss.h"
#include "game/battle/Calculate.h"
#include "game/data/JsReader.h"
#include "game/state/GameSave.h"
#include "game/state/GameSavePlayer.h"
#include "game/ui/UIManager.h"

namespace UI {

namespace {

// The quality an enemy drops after a win (0 for none), or none at all (logged) for a row that
// cannot be read.
std::optional<int> DrawnQuality(int enemy) {
  const auto* row = Sys::JsReader::RoleEnemyList.Find(enemy);
  if (!row) {
    engine::Log::Error("[{}] 怪物{}没有表中的行, 不掉落", Abyss::Logtag, enemy);
    return std::nullopt;
  }
  const auto& drop = row->Drop;
  const auto& chance = row->DropProbability;
  // Guards the indexing below: each chance needs a quality at the same position, and a single
  // quality needs a chance, since chance[0] is read without a further check.
  if (drop.size() < chance.size() || (drop.size() == 1 && chance.empty())) {
    engine::Log::Error("[{}] 怪物{}的掉落品质少于掉落概率, 不掉落", Abyss::Logtag, enemy);
    return std::nullopt;
  }
  std::vector<float> weights;
  std::vector<int> outcomes;
  // Qualities {2, 3} with chances {30, 20} give weights 0.3, 0.2 and a rest of 0.5 for outcome 0,
  // no drop. Qualities beyond the last chance are never drawn.
  if (drop.size() >= 2) {
    float rest = 1;
    for (std::size_t k = 0; k < chance.size(); ++k) {
      const float share = static_cast<float>(chance[k]) / 100.0f;
      weights.push_back(share);
      outcomes.push_back(drop[k]);
      rest -= share;
    }
    // Chances that use up the whole 100 leave no share for an empty draw, so no such outcome is
    // added.
    if (rest > 0) {
      weights.push_back(rest);
      outcomes.push_back(0);
    }
  } else if (drop.size() == 1) {
    weights.push_back(static_cast<float>(chance[0]) / 100.0f);
    outcomes.push_back(drop[0]);
    // A chance of 40 gives weights 0.4 and 0.6; a chance of 100 leaves the quality as the sole
    // outcome, a certain drop.
    if (chance[0] <= 99) {
      weights.push_back(static_cast<float>(100 - chance[0]) / 100.0f);
      outcomes.push_back(0);
    }
  } else {
    engine::Log::Warning("[{0}] 怪物{1}掉落物未配置!", Abyss::Logtag, enemy);
    // The sole outcome is 0, so an enemy without configured drops passes through the same draw and
    // yields nothing.
    weights = {1};
    outcomes = {0};
  }
  // The draw returns a position among the weights, so both vectors must be filled in step.
  return outcomes[static_cast<std::size_t>(Battle::Calculate::RandomValue(weights))];
}

// A loot item of the quality; the pool's last id is never drawn, a pool of one gives its id.
std::optional<int> PoolItem(int quality) {
  const auto* pool = Sys::JsReader::QualityItem.Find(quality);
  if (!pool || pool->empty()) {
    engine::Log::Error("[{}] 品质{}没有物品, 不掉落", Abyss::Logtag, quality);
    return std::nullopt;
  }
  const int count = static_cast<int>(pool->size());
  // A pool of 4 asks for Next(0, 3), whose upper bound is exclusive, giving 0 to 2. For a pool of
  // one that range would be empty, hence the fixed 0.
  const int index = count > 1 ? engine::Random::Next(0, count - 1) : 0;
  return (*pool)[static_cast<std::size_t>(index)];
}

// The layer's pay of one kind for a normal (0) or boss (1) fight; 0 (logged) without a row.
int Pay(const engine::OrderedMap<int, std::array<int, 2>>& table, int layer, int kind, const char* what) {
  // kind indexes a pair directly, so it must be 0 or 1.
  if (const auto* row = table.Find(layer)) return (*row)[static_cast<std::size_t>(kind)];
  engine::Log::Error("[{}] 第{}层没有{}的行, 不发放", Abyss::Logtag, layer, what);
  return 0;
}

}  // namespace

void Abyss::BattleEndEnemyDrop(const std::vector<int>& battleEnemy) {
  Event::Abyss::ItemGroup loot;
  for (int enemy : battleEnemy) {
    const std::optional<int> quality = DrawnQuality(enemy);
    // An unreadable enemy and a drawn 0 both add no item, but neither affects the pay for the
    // fight.
    if (!quality || *quality == 0) continue;
    if (const std::optional<int> item = PoolItem(*quality)) loot.Item.push_back(*item);
  }
  const int kind = battleManager && battleManager->isBossBattle ? 1 : 0;
  const int gold = Pay(Sys::JsReader::BattleGold, _nowLayer, kind, "战斗金币");
  const int power = Pay(Sys::JsReader::BattleGoPower, _nowLayer, kind, "战斗回归之力");
  Data::GameSave::Player::AddMoney(gold);
  goPowerGet += power;
  loot.Ext = fmt::format("金币 +{0} 回归之力 +{1}", gold, power);
  GetItemGroupEvent(loot);
  if (uiManager) uiManager->RefreshPlayerState();
}

}  // namespace UI
