#include "game/scene/AbyssBuilder.h"

#include <array>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Typewriter.h"
#include "game/abyss/AbyssMsgCard.h"
#include "game/battle/BattleCharacterCard.h"
#include "game/battle/BattleManager.h"
#include "game/flow/GameManager.h"
#include "game/scene/UiParts.h"
#include "game/ui/UIManager.h"

namespace {

constexpr float kCardW = 200;
constexpr float kCardH = 300;

engine::Slider& Bar(engine::GameObject& parent, const std::string& name, engine::Rect r, engine::Color fill) {
  engine::GameObject& o = parent.AddChild(name);
  o.SetRect(r.x, r.y, r.w, r.h);
  auto& image = o.AddComponent<engine::Image>();
  image.color = fill;
  image.raycastTarget = false;
  auto& bar = o.AddComponent<engine::Slider>();
  bar.SetValue(1);
  return bar;
}

// A row of cards: a group and, inside it, the content the battle puts its cards under.
engine::GameObject& CardRow(engine::GameObject& screen, const std::string& group, const std::string& content, float y) {
  engine::GameObject& g = screen.AddChild(group);
  g.SetRect(20, y, 1040, kCardH + 20);
  engine::GameObject& c = g.AddChild(content);
  c.SetRect(0, 10, 1040, kCardH);
  auto& row = c.AddComponent<engine::LayoutGroup>();
  row.kind = engine::LayoutGroup::Kind::Horizontal;
  row.spacing = 8;
  row.controlChildSize = false;
  return c;
}

engine::GameObject& BattleCard(engine::GameObject& parent) {
  engine::GameObject& root = parent.AddChild("BattleCharacterCard");
  root.SetRect(0, 0, kCardW, kCardH);
  root.AddComponent<engine::Image>().color = UiParts::kPanel;
  auto& card = root.AddComponent<UI::BattleCharacterCard>();
  card.nameText = &UiParts::Label(root, "nameText", "", {0, 0, kCardW, 40}, 30);
  card.icon = &UiParts::Picture(root, "icon", "", {30, 40, 140, 140}, {1, 1, 1, 1});
  card.clickBtn = &root.AddComponent<engine::Button>();
  card.hpText = &UiParts::Label(root, "hpText", "", {0, 185, kCardW, 30}, 24);
  card.hpSlider = &Bar(root, "hpSlider", {10, 215, kCardW - 20, 12}, {0.8f, 0.2f, 0.2f, 1});
  engine::GameObject& pressure = root.AddChild("pressure");
  pressure.SetRect(0, 230, kCardW, 70);
  card.pressure = &pressure;
  card.pressureText = &UiParts::Label(pressure, "pressureText", "", {0, 0, kCardW, 30}, 24);
  card.pressureSlider = &Bar(pressure, "pressureSlider", {10, 32, kCardW - 20, 12}, {0.44f, 0.01f, 0.51f, 1});
  return root;
}

engine::GameObject& MsgCard(engine::GameObject& parent) {
  engine::GameObject& root = parent.AddChild("TownCardC");
  root.SetRect(0, 0, 1000, 120);
  auto& card = root.AddComponent<UI::AbyssMsgCard>();
  card.talkerText = &UiParts::Label(root, "talkerText", "", {0, 0, 200, 40}, 28);
  auto& talk = UiParts::Label(root, "talkText", "", {0, 0, 1000, 80}, 32);
  talk.align = engine::TextAlign::Left;
  talk.Owner().AddComponent<engine::Typewriter>();
  talk.Owner().AddComponent<engine::Button>();
  card.talkText = &talk;
  engine::GameObject& buttons = root.AddChild("buttonGroup");
  buttons.SetRect(0, 80, 1000, 40);
  card.buttonGroup = &buttons;
  engine::GameObject& icons = root.AddChild("iconGroup");
  icons.SetRect(0, 80, 1000, 40);
  card.iconGroup = &icons;
  return root;
}

}  // namespace

void AbyssBuilder::RegisterTemplates() {
  if (!engine::Assets::HasCurrent()) return;
  engine::Assets::Current().RegisterTemplate("BattleCharacterCard", BattleCard);
  engine::Assets::Current().RegisterTemplate("TownCardC", MsgCard);
}

UI::Abyss& AbyssBuilder::Build(engine::GameObject& canvas) {
  RegisterTemplates();
  engine::GameObject& screen = UiParts::Window(canvas, "Abyss", {0, 0, 1080, 1920});
  auto& abyss = screen.AddComponent<UI::Abyss>();
  auto& battle = screen.AddComponent<Battle::BattleManager>();
  abyss.battleManager = &battle;
  battle.abyssUi = &abyss;

  const std::array<std::pair<const char*, engine::Ref<engine::TextLabel>*>, 6> labels{
      {{"phText", &abyss.phText}, {"cpText", &abyss.cpText}, {"agiText", &abyss.agiText},
       {"chText", &abyss.chText}, {"prText", &abyss.prText}, {"fcText", &abyss.fcText}}};
  for (std::size_t i = 0; i < labels.size(); ++i)
    *labels[i].second = &UiParts::Label(screen, labels[i].first, "", {20 + 175 * static_cast<float>(i), 20, 165, 50}, 32);

  battle.figureContent = &CardRow(screen, "ourGroup", "figureContent", 90);
  abyss.ourGroup = battle.figureContent->Parent();
  battle.enemyContent = &CardRow(screen, "enemyGroup", "enemyContent", 430);
  abyss.enemyGroup = battle.enemyContent->Parent();
  auto& pause = UiParts::Label(screen, "pauseText", "战斗暂停", {340, 780, 400, 60}, 44);
  pause.Owner().SetActive(false);
  battle.pauseText = &pause.Owner();

  abyss.msgList = &UiParts::ScrollColumn(screen, "msgScroll", "msgList", {40, 860, 1000, 1020}, 10);

  screen.SetActive(false);
  return abyss;
}

void AbyssBuilder::Build(engine::GameObject& canvas, GameManager& gm, UIManager& ui) {
  UI::Abyss& abyss = Build(canvas);
  ui.abyssManager = &abyss;
  gm.battleManager = abyss.battleManager;
}
