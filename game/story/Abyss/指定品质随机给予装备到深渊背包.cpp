/*
 * Looks up the equipment list of one quality, draws an id from it and pushes a single piece to the
 * screen.
 */
#include "game/story/Abyss/指定品质随机给予装备到深渊背包.h"

#include <vector>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/abyss/Abyss.h"
#include "game/data/GlobalData.h"

namespace Fsm::Abyss {

void 指定品质随机给予装备到深渊背包::OnEnter() {
  UI::Abyss& screen = Screen();
  const auto& byQuality = Data::GlobalData::EquipQuality;
  // Qualities count from 1 but the table from 0, so quality 3 reads index 2. Testing the range
  // first keeps the lookup on the next line inside the table, for 0 and negative values too.
  const bool known = 装备id >= 1 && static_cast<std::size_t>(装备id) <= byQuality.size();
  if (!known || byQuality[static_cast<std::size_t>(装备id - 1)].empty()) {
    engine::Log::Error("[{0}] 品质 {1} 没有装备，随机装备跳过", UI::Abyss::Logtag, 装备id);
    return;
  }
  const std::vector<int>& pool = byQuality[static_cast<std::size_t>(装备id - 1)];
  const int index = engine::Random::Next(0, static_cast<int>(pool.size()) - 1);
  screen.PushEquips({{pool[static_cast<std::size_t>(index)], 1}});
}

}  // namespace Fsm::Abyss
