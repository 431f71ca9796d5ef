#pragma once
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "game/ui/AntiAddictionOverLayer.h"
#include "game/ui/UIManager.h"

class GameManager;
class StartManger;
class AddPointManager;
namespace UI {
class AchievementsWindow;
class RankWindow;
}  // namespace UI

// The start menu (the window manager's `main`), shown when the game is entered without a run in
// progress, the cover (`g`) that hides every game screen until then, and the cover of the
// anti-addiction check between the login and the entry.
class StartMenuBuilder {
 public:
  // The title and the settings button; the run's own buttons are added by their screens' builders.
  // Starts hidden: the entry fades it in.
  static engine::GameObject& Build(engine::GameObject& canvas, UIManager& ui);
  // The run's buttons: "开始轮回" opens the talent screen and fills it, "属性加点" the point window.
  static void AddRunButtons(engine::GameObject& menu, GameManager& gm, StartManger& talents, AddPointManager& points);
  // The standings' buttons: "成就" (achBtn) opens the achievements window, "排行榜" (rankBtn) the
  // leaderboard window.
  static void AddStandingButtons(engine::GameObject& menu, UI::AchievementsWindow& achievements, UI::RankWindow& rank);
  // Full screen and opaque, lying over the start menu and every later screen, under the login window.
  // The point window's button (the start menu's and the town's): the window opens, then the visit.
  static void OpensPoints(engine::Button& button, GameManager& gm, AddPointManager& points);
  static engine::GameObject& BuildCover(engine::GameObject& canvas);
  // The cover shown while the anti-addiction check runs: full screen, no text, starts inactive.
  static UI::AntiAddictionOverLayer& BuildGateCover(engine::GameObject& canvas);
};
