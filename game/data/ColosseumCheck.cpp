/*
 * Looks for gaps in the loaded tables that would leave the colosseum without opponents or rewards.
 * Three separate passes read the shared tables of Sys::JsReader, so loading has to be over before
 * Lines is called. Each pass stands back when its table is in the failed set.
 */
#include "game/data/ColosseumCheck.h"

#include <fmt/format.h>

#include "game/data/JsReader.h"
#include "game/windows/ColosseumWindow.h"

namespace Data {
namespace {

constexpr const char* kEnemyTable = "JsonL2/Character/enemy";
constexpr const char* kRewardTable = "JsonL2/economy/guwu_guaji";
constexpr const char* kLootTable = "JsonL2/goods/guwu";
constexpr int kLevelsPerBand = 50;

// Names the levels a band covers, for the message. With four bands, band 0 gives "levels 1 to 49",
// band 1 "levels 50 to 99" and band 3, being the last, "levels from 150 on".
std::string Levels(std::size_t band, std::size_t bands) {
  const auto first = static_cast<int>(band) * kLevelsPerBand;
  if (band + 1 == bands) return fmt::format("levels from {} on", first);
  return fmt::format("levels {} to {}", first == 0 ? 1 : first, first + kLevelsPerBand - 1);
}

}  // namespace

std::vector<CheckLine> ColosseumCheck::Lines(const std::set<std::string>& failed) {
  using Window = UI::Colosseum::ColosseumWindow;
  std::vector<CheckLine> lines;
  // A table without rows is missing or failed whole: its own error says so.
  if (!failed.contains(kEnemyTable) && !Sys::JsReader::RoleEnemyList.Empty())
    for (std::size_t band = 0; band < Window::Bosses.size(); ++band)
      if (!Sys::JsReader::RoleEnemyList.Contains(Window::Bosses[band]))
        lines.push_back({true, fmt::format("colosseum: the opponent {} of {} has no row in {}; those levels start "
                                           "no duel",
                                           Window::Bosses[band], Levels(band, Window::Bosses.size()), kEnemyTable)});
  // Unlike in the other two passes, an empty table is itself the finding here.
  if (!failed.contains(kRewardTable) && Sys::JsReader::ColosseumDropProbabilityList.Empty())
    lines.push_back({true, fmt::format("colosseum: {} has no rows; the colosseum gives no reward item", kRewardTable)});
  if (!failed.contains(kLootTable) && !Sys::JsReader::ItemTables.Empty())
    for (int quality = 1; quality <= 5; ++quality) {
      // A quality missing from the lookup and one with an empty id list count the same.
      const std::vector<int>* ids = Sys::JsReader::QualityItem.Find(quality);
      if (!ids || ids->empty())
        lines.push_back({false, fmt::format("colosseum: no loot item of quality {} in {}; the colosseum gives no "
                                            "reward of it",
                                            quality, kLootTable)});
    }
  return lines;
}

}  // namespace Data
