/*
 * Lets actions end the story or close its window without checking first: an unset callback or a
 * missing window is skipped.
 */
#include "game/story/TownFsmManager.h"

#include "game/story/ChartWindow.h"

void TownFsmManager::End() const {
  if (结束事件) 结束事件();
}

void TownFsmManager::CloseDialogue() const {
  if (chartWindow && chartWindow->IsOpen()) chartWindow->Close();
}
