/*
 * Gives the town actions their host and its window and controller as references, so that callers
 * need no null checks. A missing one throws, and the lookup runs anew at each call because nothing
 * is cached.
 */
#include "game/story/TownAction.h"

#include <stdexcept>

#include "game/flow/GameManager.h"
#include "game/story/ChartWindow.h"
#include "game/story/TownFsmManager.h"

TownFsmManager& TownAction::Town() const {
  auto* town = Host<TownFsmManager>();
  if (!town) throw std::runtime_error("the story's object has no TownFsmManager");
  return *town;
}

ChartWindow& TownAction::Chart() const {
  ChartWindow* chart = Town().chartWindow.Get();
  if (!chart) throw std::runtime_error("the story's host has no dialogue window");
  return *chart;
}

GameManager& TownAction::Game() const {
  GameManager* game = Town().gameManager.Get();
  if (!game) throw std::runtime_error("the story's host has no game manager");
  return *game;
}

// Unlike Game(), this skips a missing controller quietly; a missing host still throws in Town().
void TownAction::RefreshStatus() const {
  if (GameManager* game = Town().gameManager.Get()) game->RefUIs();
}
