/*
 * Lays out the expedition's result window under the canvas and hands the caller a reference to it.
 * The backpack builder's templates are registered first, then each label, list and button is
 * created under the window's panel and stored in the window's fields. The two buttons lead
 * different ways: one calls back into this window, the other into the expedition screen passed in.
 */
#include "game/scene/AbyssEndWindowBuilder.h"

#include "engine/widgets/LayoutGroup.h"
#include "game/abyss/Abyss.h"
#include "game/scene/PlayerBackpackBuilder.h"
#include "game/scene/UiParts.h"

namespace {

constexpr float kWidth = 960;
constexpr float kCardW = 220;
constexpr float kCardH = 270;

}  // namespace

UI::AbyssEndWindow& AbyssEndWindowBuilder::Build(engine::GameObject& canvas, UI::Abyss& abyss) {
  PlayerBackpackBuilder::RegisterTemplates();
  auto& window = UiParts::LayeredWindow<UI::AbyssEndWindow>(canvas, "AbyssEndWindow", {60, 160, kWidth, 1600});
  engine::GameObject& panel = window.Owner();
  window.background = &UiParts::Picture(panel, "background", "", {0, 0, kWidth, 300}, UiParts::kPanel);
  window.levelText = &UiParts::Label(panel, "levelText", "", {30, 30, 260, 70}, 48);
  window.levelName = &UiParts::Label(panel, "levelName", "", {300, 30, 400, 70}, 48);
  window.depthText = &UiParts::Label(panel, "depthText", "", {710, 30, 220, 70}, 40);
  UiParts::Label(panel, "goPowerName", "回归之力", {30, 120, 200, 60}, 36);
  window.goPowerText = &UiParts::Label(panel, "goPowerText", "", {230, 120, 200, 60}, 36);
  auto& desc = UiParts::Label(panel, "desc", "", {30, 320, kWidth - 60, 160}, 38);
  desc.align = engine::TextAlign::TopLeft;
  window.desc = &desc;
  engine::GameObject& list = UiParts::ScrollColumn(panel, "itemScroll", "itemList", {20, 500, kWidth - 40, 820}, 16);
  // The list comes from ScrollColumn with a LayoutGroup already on it, which this dereference
  // relies on; it is switched here from a column to a grid of four cards per row.
  auto& grid = *list.GetComponent<engine::LayoutGroup>();
  grid.kind = engine::LayoutGroup::Kind::Grid;
  grid.cellSize = {kCardW, kCardH};
  grid.columns = 4;
  window.itemList = &list;
  window.noHaveMsg = &UiParts::Label(panel, "noHaveMsg", "", {30, 520, kWidth - 60, 80}, 36);
  window.recoverBtn = &UiParts::CaptionedButton(panel, "recoverBtn", "看视频保留物品", {80, 1360, 380, 120});
  window.recoverBtn->AddListener([&window] { window.OpenClearDropAD(); });
  window.recoverBtn->Owner().SetActive(false);
  // The listener holds a Ref and tests it, so a click does nothing once the screen is gone. The
  // recover button can capture the window plainly because it lives under the window's own object.
  engine::Ref<UI::Abyss> screen = &abyss;
  UiParts::CaptionedButton(panel, "backTownBtn", "返回小镇", {500, 1360, 380, 120}).AddListener([screen] {
    if (screen) (void)screen->BackTownFunc();
  });
  UiParts::StartHiddenWithLayer(window);
  return window;
}
