/*
 * Forwards the story's end to the callback; without one, ending does nothing.
 */
#include "game/story/AbyssFsmManager.h"

void AbyssFsmManager::End() const {
  if (结束事件) 结束事件();
}
