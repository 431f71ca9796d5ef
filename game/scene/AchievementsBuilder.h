#pragma once
#include "engine/core/GameObject.h"
#include "game/windows/AchievementsWindow.h"
#include "game/windows/RankWindow.h"

class GameManager;

namespace UI {
class LoadDataWindow;
}

// Builds the two standing windows of the start menu, each over its layer and starting hidden:
// the achievements window "AchievementsWindow" (the total pointCount, the cards in
// scrollRect/itemList, closeBtn) and the leaderboard window "RankWindow" (the cards in
// scrollRect/rankList, the player's own row meRank, closeBtn). Registers the card templates
// "AchAllCard" and "RankCard"; a rank card holds pointCount, userName, rankNumberGroup with
// rankNumberTen and rankNumberOne, and rankNoUp.
class AchievementsBuilder {
 public:
  struct Windows {
    UI::AchievementsWindow& achievements;
    UI::RankWindow& rank;
  };
  static Windows Build(engine::GameObject& canvas, GameManager& gm);
  // The busy overlay, made later (it lies above every window).
  static void Wire(const Windows& windows, UI::LoadDataWindow& busy);

  static engine::GameObject& BuildAchCard(engine::GameObject& parent);
  static engine::GameObject& BuildRankCard(engine::GameObject& parent);
};
