/*
 * The window is closed first, so it is already shut when Finish runs.
 */
#include "game/story/Town/关闭对话窗口.h"

#include "game/story/ChartWindow.h"

namespace Fsm::Town {

void 关闭对话窗口::OnEnter() {
  Chart().Close();
  Finish();
}

}  // namespace Fsm::Town
