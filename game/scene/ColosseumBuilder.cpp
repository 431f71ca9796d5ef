/*
 * Assembles the colosseum screen from three windows on one canvas: the arena, its result window
 * and the starting-level choice. Each helper builds its window, fills the window's references,
 * binds its buttons and hides it together with its dimming layer. Build then joins them: the arena
 * gets the result window, the choice gets the arena, and the arena's level button opens the
 * choice. The arena has to come first because the result window's close button calls back into it.
 */
#include "game/scene/ColosseumBuilder.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "engine/widgets/LayoutGroup.h"
#include "game/scene/AbyssBuilder.h"
#include "game/scene/PlayerBackpackBuilder.h"
#include "game/scene/UiParts.h"

namespace {

using UI::Colosseum::ColosseumEndWindow;
using UI::Colosseum::ColosseumWindow;
using UI::Colosseum::SelectLevel;
using UI::Colosseum::SelectLevelWindow;

// Starting levels in button order. LevelChoice derives name, caption and position from each entry,
// so a seventh would open a fourth row at y 680, where a 180 high button ends at 860, below the
// 700 high list.
constexpr std::array<int, 6> kStartLevels{1, 10, 50, 100, 200, 450};

// A captioned button whose caption child is renamed `captionName`.
engine::TextLabel& Caption(engine::Button& button, const std::string& captionName) {
  // Works once per button: the lookup needs the child still to be called "Text", and the result is
  // used without a null check. After the rename, later lookups must use the new name.
  engine::GameObject* caption = button.Owner().FindChild("Text");
  caption->SetName(captionName);
  return *caption->GetComponent<engine::TextLabel>();
}

// Adds an empty, positioned object that serves purely as a parent for content put in later.
engine::GameObject& Place(engine::GameObject& parent, const std::string& name, engine::Rect r) {
  engine::GameObject& o = parent.AddChild(name);
  o.SetRect(r.x, r.y, r.w, r.h);
  return o;
}

// Builds the main window. The listeners capture it by reference, so they rely on the component
// living as long as the buttons under its panel.
ColosseumWindow& Arena(engine::GameObject& canvas) {
  auto& window = UiParts::LayeredWindow<ColosseumWindow>(canvas, "ColosseumWindow", {40, 160, 1000, 1600});
  engine::GameObject& panel = window.Owner();
  UiParts::Label(panel, "title", "斗兽场", {40, 30, 400, 80}, 52);
  window.levelText = &UiParts::Label(panel, "levelText", "第1层", {560, 30, 400, 80}, 44);
  window.figureContent = &Place(panel, "figureContent", {120, 300, 200, 300});
  UiParts::Label(panel, "versus", "VS", {400, 400, 200, 100}, 60);
  window.enemyContent = &Place(panel, "enemyContent", {680, 300, 200, 300});
  window.battleBtn = &UiParts::CaptionedButton(panel, "battleBtn", "开始战斗", {300, 1200, 400, 120});
  window.btnText = &Caption(*window.battleBtn, "btnText");
  window.battleBtn->AddListener([&window] { window.ClickBtn(); });
  // The reference is to the label's object, not the label, so the note is handled as a whole
  // object. The same goes for closeBtn and selectLevelBtn, which is why their listeners are added
  // through GetComponent.
  window.btnPS = &UiParts::Label(panel, "btnPS", "体力 -20", {720, 1200, 260, 120}, 36).Owner();
  window.closeBtn = &UiParts::CaptionedButton(panel, "closeBtn", "关闭", {60, 1450, 260, 110}).Owner();
  window.closeBtn->GetComponent<engine::Button>()->AddListener([&window] { window.Close(); });
  window.selectLevelBtn = &UiParts::CaptionedButton(panel, "selectLevelBtn", "选择层数", {370, 1450, 260, 110}).Owner();
  window.battleSpeedUp = &UiParts::SpeedSwitch(panel, {680, 1450, 260, 110}, [&window] { window.ChangeBattleSpeed(); });
  UiParts::StartHiddenWithLayer(window);
  return window;
}

// Builds the result window. It needs the finished arena because closing is the arena's job here,
// not this window's own.
ColosseumEndWindow& Result(engine::GameObject& canvas, ColosseumWindow& colosseum) {
  auto& window = UiParts::LayeredWindow<ColosseumEndWindow>(canvas, "ColosseumEndWindow", {140, 360, 800, 1200});
  engine::GameObject& panel = window.Owner();
  UiParts::Label(panel, "title", "战斗结算", {40, 30, 720, 80}, 52);
  UiParts::Label(panel, "levelName", "通过层数", {40, 140, 300, 60}, 36);
  window.levelText = &UiParts::Label(panel, "levelText", "0层", {340, 140, 420, 60}, 36);
  UiParts::Label(panel, "moneyName", "金币", {40, 220, 300, 60}, 36);
  window.moneyText = &UiParts::Label(panel, "moneyText", "0", {340, 220, 420, 60}, 36);
  UiParts::Label(panel, "goPowerName", "回归之力", {40, 300, 300, 60}, 36);
  window.goPowerText = &UiParts::Label(panel, "goPowerText", "0", {340, 300, 420, 60}, 36);
  engine::GameObject& list = UiParts::ScrollColumn(panel, "itemScrollRect", "itemList", {40, 400, 720, 600}, 10);
  auto& grid = *list.GetComponent<engine::LayoutGroup>();
  // The scroll column already carries a layout group, so it is switched to a grid instead of
  // adding a second one. Three cells of 220 take 660 of the 720 width, leaving 60 for the gaps.
  grid.kind = engine::LayoutGroup::Kind::Grid;
  grid.cellSize = {220, 330};
  grid.columns = 3;
  window.itemList = &list;
  window.noHaveMsg = &UiParts::Label(panel, "noHaveMsg", "没有获得物品", {40, 650, 720, 80}, 36);
  UiParts::CaptionedButton(panel, "closeBtn", "确定", {250, 1050, 300, 110}).AddListener([&colosseum] {
    colosseum.CloseEndWindow();
  });
  UiParts::StartHiddenWithLayer(window);
  return window;
}

// Builds the choice with one button per entry of kStartLevels, each carrying a SelectLevel that
// holds its level, caption and lock mark.
SelectLevelWindow& LevelChoice(engine::GameObject& canvas) {
  auto& window = UiParts::LayeredWindow<SelectLevelWindow>(canvas, "SelectLevelWindow", {140, 460, 800, 1000});
  engine::GameObject& panel = window.Owner();
  UiParts::Label(panel, "title", "选择层数", {40, 30, 720, 80}, 52);
  window.buttonList = &Place(panel, "buttonList", {40, 140, 720, 700});
  for (std::size_t i = 0; i < kStartLevels.size(); ++i) {
    const int level = kStartLevels[i];
    // Two columns, filled row by row: the remainder picks the column and the integer division the
    // row. Level 100 has index 3, so x is 20 + 360 = 380 and y is 20 + 220 = 240.
    const float x = 20 + 360 * static_cast<float>(i % 2);
    const float y = 20 + 220 * static_cast<float>(i / 2);
    engine::Button& button = UiParts::CaptionedButton(*window.buttonList, fmt::format("level{}", level), "", {x, y, 320, 180});
    auto& choice = button.Owner().AddComponent<SelectLevel>();
    choice.层数 = level;
    choice.infoText = &Caption(button, "infoText");
    choice.infoText->text = fmt::format("第{}层", level);
    // A child of the button, so it moves with it. Starting at 200 and 120 wide, it ends flush with
    // the button's right edge at 320.
    auto& lock = UiParts::Label(button.Owner(), "lockIcon", "未解锁", {200, 0, 120, 50}, 28);
    lock.color = {1, 0.4f, 0.4f, 1};
    choice.lockIcon = &lock.Owner();
  }
  UiParts::CaptionedButton(panel, "closeBtn", "关闭", {250, 860, 300, 110}).AddListener([&window] { window.Close(); });
  UiParts::StartHiddenWithLayer(window);
  return window;
}

}  // namespace

ColosseumBuilder::Windows ColosseumBuilder::Build(engine::GameObject& canvas) {
  // Both template sets are registered before any window exists, so the cards the windows make can
  // be found by then.
  AbyssBuilder::RegisterTemplates();
  PlayerBackpackBuilder::RegisterTemplates();
  ColosseumWindow& colosseum = Arena(canvas);
  ColosseumEndWindow& end = Result(canvas, colosseum);
  colosseum.colosseumEndWindow = &end;
  SelectLevelWindow& choice = LevelChoice(canvas);
  choice.colosseumWindow = &colosseum;
  // Bound here and not in Arena, because the choice window does not exist yet when the arena is
  // built.
  colosseum.selectLevelBtn->GetComponent<engine::Button>()->AddListener([&choice] { choice.Open(); });
  // Comes last, when the six level buttons and the link to the arena are in place.
  choice.Init();
  return {colosseum, end, choice};
}
