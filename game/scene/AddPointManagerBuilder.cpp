/*
 * Builds the attribute-point window and connects its buttons to the game manager. One loop creates
 * the six rows, storing their labels and button objects in the window's fields, while the point
 * changes themselves are left to the manager. Closing and confirming both end with the window
 * closed, but report to the manager through different calls first.
 */
#include "game/scene/AddPointManagerBuilder.h"

#include <fmt/format.h>

#include "game/flow/GameManager.h"
#include "game/scene/UiParts.h"

AddPointManager& AddPointManagerBuilder::Build(engine::GameObject& canvas, GameManager& gm) {
  auto& window = UiParts::LayeredWindow<AddPointManager>(canvas, "AddPointManager", {90, 360, 900, 1200});
  engine::GameObject& panel = window.Owner();
  UiParts::Label(panel, "title", "属性加点", {0, 30, 900, 80}, 52);
  UiParts::Label(panel, "playerPointTitle", "回归之力", {60, 130, 300, 70});
  window.playerPoint = &UiParts::Label(panel, "playerPoint", "0", {360, 130, 300, 70});
  // These arrays hold the addresses of the window's separately named fields so the loop can fill
  // them by row. They run parallel to the name arrays below, and each needs an entry for every row
  // up to kRows.
  engine::Ref<engine::TextLabel>* levels[] = {&window.levelText,  &window.level2Text, &window.level3Text,
                                              &window.level4Text, &window.level5Text, &window.level6Text};
  engine::Ref<engine::TextLabel>* costs[] = {&window.goldlText, &window.gold2Text, &window.gold3Text,
                                             &window.gold4Text, &window.gold5Text, &window.gold6Text};
  const char* levelNames[] = {"levelText", "level2Text", "level3Text", "level4Text", "level5Text", "level6Text"};
  const char* costNames[] = {"goldlText", "gold2Text", "gold3Text", "gold4Text", "gold5Text", "gold6Text"};
  for (int row = 0; row < AddPointManager::kRows; ++row) {
    // Rows are 130 apart: row 0 starts at 230 and row 5 at 230 + 650 = 880, ending at 980, above
    // the bottom buttons at 1040.
    const float y = 230.0f + 130.0f * static_cast<float>(row);
    // The row index gives the attribute's id, so row 3 changes 2003; the order of the rows must
    // follow the ids.
    const int attr = 2000 + row;
    *levels[row] = &UiParts::Label(panel, levelNames[row], "", {40, y, 420, 100});
    *costs[row] = &UiParts::Label(panel, costNames[row], "", {470, y, 150, 100});
    auto& del = UiParts::CaptionedButton(panel, fmt::format("delBtn{}", row), "-", {640, y, 100, 100});
    auto& add = UiParts::CaptionedButton(panel, fmt::format("addBtn{}", row), "+", {760, y, 100, 100});
    // The id is captured by value because it ends with the loop pass; the manager is captured by
    // reference and must outlive the buttons.
    del.AddListener([&gm, attr] { gm.DelPoint(attr); });
    add.AddListener([&gm, attr] { gm.AddPoint(attr); });
    window.delBtn[static_cast<std::size_t>(row)] = &del.Owner();
    window.addBtn[static_cast<std::size_t>(row)] = &add.Owner();
  }
  // Unlike the two buttons after it, this one leaves the window open.
  UiParts::CaptionedButton(panel, "resetBtn", "重置点数", {40, 1040, 260, 110}).AddListener([&gm] {
    gm.OpenResetPointAD();
  });
  UiParts::CaptionedButton(panel, "closeBtn", "取消", {320, 1040, 260, 110}).AddListener([&window, &gm] {
    gm.CloseAddPoint();
    window.Close();
  });
  UiParts::CaptionedButton(panel, "confirmBtn", "确定", {600, 1040, 260, 110}).AddListener([&window, &gm] {
    gm.EndAddPoint();
    window.Close();
  });
  UiParts::StartHiddenWithLayer(window);
  return window;
}
