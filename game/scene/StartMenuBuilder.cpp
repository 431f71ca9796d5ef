/*
 * Builds the start menu and the two full-screen covers, and adds the menu's buttons in separate
 * steps. The steps are split because the run and standings buttons capture windows that must exist
 * first. Handlers hold these windows and the controller by reference, so they must outlive the
 * menu.
 */
#include "game/scene/StartMenuBuilder.h"

#include "engine/widgets/Image.h"
#include "game/flow/AddPointManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/StartManger.h"
#include "game/scene/UiParts.h"
#include "game/windows/AchievementsWindow.h"
#include "game/windows/RankWindow.h"

namespace {

constexpr engine::Color kMenu{0.10f, 0.11f, 0.19f, 1};
constexpr engine::Color kCover{0.02f, 0.02f, 0.05f, 1};

}  // namespace

engine::GameObject& StartMenuBuilder::Build(engine::GameObject& canvas, UIManager& ui) {
  auto& menu = UiParts::Window(canvas, "StartMenu", {0, 0, 1080, 1920});
  menu.GetComponent<engine::Image>()->color = kMenu;
  UiParts::Label(menu, "Title", "深渊边境", {90, 420, 900, 160}, 96);
  UiParts::CaptionedButton(menu, "settingBtn", "设置", {780, 60, 240, 100}).AddListener([&ui] { ui.SettingWindow(); });
  UiParts::StartHidden(menu);
  ui.main = &menu;
  return menu;
}

void StartMenuBuilder::AddRunButtons(engine::GameObject& menu, GameManager& gm, StartManger& talents,
                                     AddPointManager& points) {
  // The talent screen is opened before the controller starts the talent choice; the point button
  // keeps the same order.
  UiParts::CaptionedButton(menu, "startBtn", "开始轮回", {290, 900, 500, 140}).AddListener([&gm, &talents] {
    talents.Open();
    gm.StartTalent();
  });
  OpensPoints(UiParts::CaptionedButton(menu, "addPointBtn", "属性加点", {290, 1090, 500, 140}), gm, points);
}

// Takes a button that already exists, so the menu and the town share one way into the point
// window.
void StartMenuBuilder::OpensPoints(engine::Button& button, GameManager& gm, AddPointManager& points) {
  button.AddListener([&gm, &points] {
    points.Open();
    gm.StartAddPoint();
  });
}

void StartMenuBuilder::AddStandingButtons(engine::GameObject& menu, UI::AchievementsWindow& achievements,
                                          UI::RankWindow& rank) {
  // The two half-width buttons span 290 to 790 with a gap of 20 between them, the same width as
  // the run buttons above.
  UiParts::CaptionedButton(menu, "achBtn", "成就", {290, 1280, 240, 140}).AddListener([&achievements] {
    achievements.Open();
  });
  UiParts::CaptionedButton(menu, "rankBtn", "排行榜", {550, 1280, 240, 140}).AddListener([&rank] { rank.Open(); });
}

// Unlike the menu, this cover is left active, so it hides what lies beneath from the moment it is
// built.
engine::GameObject& StartMenuBuilder::BuildCover(engine::GameObject& canvas) {
  engine::GameObject& cover = canvas.AddChild("EntryCover");
  cover.SetRect(0, 0, 1080, 1920);
  cover.AddComponent<engine::Image>().color = kCover;
  return cover;
}

UI::AntiAddictionOverLayer& StartMenuBuilder::BuildGateCover(engine::GameObject& canvas) {
  engine::GameObject& cover = UiParts::Layer(canvas, "AntiAddictionOverLayer");
  UiParts::StartHidden(cover);
  return cover.AddComponent<UI::AntiAddictionOverLayer>();
}
