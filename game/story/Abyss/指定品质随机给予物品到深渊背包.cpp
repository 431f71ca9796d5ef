/*
 * Draws loot ids at random by quality, merges repeats across all requests into one list, and
 * pushes that list to the screen once at the end.
 */
#include "game/story/Abyss/指定品质随机给予物品到深渊背包.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/abyss/Abyss.h"
#include "game/data/JsReader.h"

namespace Fsm::Abyss {

void 指定品质随机给予物品到深渊背包::OnEnter() {
  UI::Abyss& screen = Screen();
  std::vector<指定物品> drawn;
  for (const 随机物品& request : 随机物品组) {
    const std::vector<int>* pool = Sys::JsReader::QualityItem.Find(request.物品品质);
    if (!pool || pool->empty()) {
      engine::Log::Error("[{0}] 品质 {1} 没有物品，随机物品跳过", UI::Abyss::Logtag, request.物品品质);
      continue;
    }
    // A quantity of 0 or less draws nothing.
    for (int n = 0; n < request.物品数量; ++n) {
      // The upper bound is exclusive: a pool of 4 gives indices 0 to 3.
      const int id = (*pool)[static_cast<std::size_t>(engine::Random::Next(0, static_cast<int>(pool->size())))];
      // Drawing 7, 9, 7 leaves two entries, id 7 with quantity 2 and id 9 with 1.
      auto same = std::find_if(drawn.begin(), drawn.end(), [id](const 指定物品& entry) { return entry.物品id == id; });
      if (same != drawn.end())
        ++same->物品数量;
      else
        drawn.push_back({id, 1});
    }
  }
  // With nothing drawn the screen is not called, so no empty loot card appears.
  if (!drawn.empty()) screen.PushItems(drawn);
}

}  // namespace Fsm::Abyss
