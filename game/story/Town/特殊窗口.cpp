#include "game/story/Town/特殊窗口.h"

#include <string_view>

#include "engine/log/Log.h"
#include "game/data/EnumGroup.h"
#include "game/story/TownFsmManager.h"

namespace Fsm::Town {

void 特殊窗口::OnEnter() {
  const std::string_view place = EnumGroup::NameOf(static_cast<EnumGroup::Place>(场景));
  if (!place.empty()) engine::Log::Info("[Fsm] {}的窗口还没有，什么也不打开", place);
  TownFsmManager& town = Town();
  town.CloseDialogue();
  town.End();
}

}  // namespace Fsm::Town
