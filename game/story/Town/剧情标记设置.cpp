/*
 * Pushes 标记数 as the new value, without reading the old one.
 */
#include "game/story/Town/剧情标记设置.h"

#include "game/state/GameSaveTown.h"

namespace Fsm::Town {

void 剧情标记设置::OnEnter() {
  Data::GameSave::Town::MarkPush(标记名, 标记数);
  Finish();
}

}  // namespace Fsm::Town
