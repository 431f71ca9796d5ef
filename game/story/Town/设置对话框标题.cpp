/*
 * Shows the state's description as dialogue text and finishes at once, without waiting for the
 * player.
 */
#include "game/story/Town/设置对话框标题.h"

#include "game/story/ChartWindow.h"
#include "game/story/TownFsmManager.h"

namespace Fsm::Town {

void 设置对话框标题::OnEnter() {
  ChartWindow& chart = Chart();
  if (!chart.IsOpen()) chart.Open();
  chart.SetText(StateDescription());
  // Lines left in the queue would otherwise turn up in a later dialogue, which takes the front
  // one.
  Town().attrList.clear();
  Finish();
}

}  // namespace Fsm::Town
