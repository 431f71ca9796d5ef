/*
 * Registers the templates for battle cards, log cards, options, story hosts and loot icons, then
 * assembles the Abyss screen and ties it to its battle manager. The Build that takes the managers
 * calls the one that takes only the canvas, then adds the links to both managers and the settings
 * button. The helpers write the widgets they create straight into the fields of UI::Abyss, so
 * order matters: a button gets its listener only after its helper has made it. The screen starts
 * inactive, with its windows built after it on the same canvas.
 */
#include "game/scene/AbyssBuilder.h"

#include <array>
#include <string>
#include <tuple>

#include "engine/assets/Assets.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/FloatingNumberSpawner.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Typewriter.h"
#include "game/abyss/AbyssMsgCard.h"
#include "game/abyss/AbyssSelectButton.h"
#include "game/battle/BattleCharacterCard.h"
#include "game/battle/BattleManager.h"
#include "game/flow/GameManager.h"
#include "game/scene/AbyssBackWindowBuilder.h"
#include "game/scene/AbyssEndWindowBuilder.h"
#include "game/scene/AbyssSpecialWindowBuilder.h"
#include "game/scene/ItemIconBuilder.h"
#include "game/scene/TextHeightFit.h"
#include "game/scene/UiParts.h"
#include "game/story/AbyssFsmManager.h"
#include "game/ui/UIManager.h"

namespace {

// The battle card's size, which CardRow also uses: its content is kCardH tall and its group 20
// more, leaving 10 above and 10 below.
constexpr float kCardW = 200;
constexpr float kCardH = 300;
// Shared by the log's scroll column, its cards, their groups and the option buttons, so a change
// here moves them together. On the 1080 wide screen it leaves 40 on each side.
constexpr float kMsgW = 1000;
// Serves both as the loot icon's size and as the grid cell in MsgCard, which have to agree.
constexpr float kIcon = 120;

engine::Slider& Bar(engine::GameObject& parent, const std::string& name, engine::Rect r, engine::Color fill) {
  engine::GameObject& o = parent.AddChild(name);
  o.SetRect(r.x, r.y, r.w, r.h);
  auto& image = o.AddComponent<engine::Image>();
  image.color = fill;
  // Keeps the bar from catching the clicks meant for the button on the card behind it.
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
  // Cards keep their own width. Five of them take 5 * 200 + 4 * 8 = 1032 of the 1040 available; a
  // sixth would run past the edge.
  row.controlChildSize = false;
  return c;
}

// The markers of the attributes that negative buffs lower, in a row over the portrait, each a
// red square with the attribute's first character.
void BuffMarkers(engine::GameObject& root, UI::BattleCharacterCard& card) {
  using A = Battle::BattleAttr;
  // Each entry holds the object's name, the character shown and the attribute the marker stands
  // for. The array's size is fixed, so a new entry needs a larger count and room in the row.
  const std::array<std::tuple<const char*, const char*, A>, 8> markers{{{"体质", "体", A::PH},
                                                                       {"力量", "力", A::CP},
                                                                       {"灵巧", "灵", A::AGI},
                                                                       {"魅力", "魅", A::CH},
                                                                       {"智慧", "智", A::PR},
                                                                       {"幸运", "幸", A::FC},
                                                                       {"当前生命值", "血", A::HP},
                                                                       {"抗压值", "抗", A::CV}}};
  constexpr float kMarker = 22;
  for (std::size_t i = 0; i < markers.size(); ++i) {
    const auto& [name, mark, attr] = markers[i];
    // Markers stand 24 apart, starting at 4: the last, with i = 7, begins at 172 and ends at 194,
    // just inside the 200 wide card. A ninth would stick out.
    auto& image = UiParts::Picture(root, name, "", {4 + (kMarker + 2) * static_cast<float>(i), 42, kMarker, kMarker},
                                   {0.8f, 0.15f, 0.15f, 1});
    image.raycastTarget = false;
    UiParts::Label(image.Owner(), "Text", mark, {0, 0, kMarker, kMarker}, 16);
    auto& marker = image.Owner().AddComponent<UI::BuffSmallIcon>();
    marker.attrType = attr;
    marker.buffIcon = &image;
    // The card reaches its markers through this list, so a marker left out of it would be unknown
    // to the card.
    card.buffIconList.emplace_back(&marker);
  }
}

engine::GameObject& BattleCard(engine::GameObject& parent) {
  engine::GameObject& root = parent.AddChild("BattleCharacterCard");
  root.SetRect(0, 0, kCardW, kCardH);
  root.AddComponent<engine::Image>().color = UiParts::kPanel;
  auto& card = root.AddComponent<UI::BattleCharacterCard>();
  card.nameText = &UiParts::Label(root, "nameText", "", {0, 0, kCardW, 40}, 24);
  card.icon = &UiParts::Picture(root, "icon", "", {30, 40, 140, 140}, {1, 1, 1, 1});
  // Sits on the root, so the whole card is the click area and not only the portrait.
  card.clickBtn = &root.AddComponent<engine::Button>();
  card.hpText = &UiParts::Label(root, "hpText", "", {0, 185, kCardW, 30}, 24);
  card.hpSlider = &Bar(root, "hpSlider", {10, 215, kCardW - 20, 12}, {0.8f, 0.2f, 0.2f, 1});
  // The pressure label and bar share one parent, which lets the card address both through its
  // pressure field. Their positions are relative to it: the bar's 32 lies at 262 on the card.
  engine::GameObject& pressure = root.AddChild("pressure");
  pressure.SetRect(0, 230, kCardW, 70);
  card.pressure = &pressure;
  card.pressureText = &UiParts::Label(pressure, "pressureText", "", {0, 0, kCardW, 30}, 24);
  card.pressureSlider = &Bar(pressure, "pressureSlider", {10, 32, kCardW - 20, 12}, {0.44f, 0.01f, 0.51f, 1});
  // Called after the portrait is made, so the markers come later among the children and lie over
  // it.
  BuffMarkers(root, card);
  engine::GameObject& numbers = root.AddChild("numberTemplate");
  numbers.SetRect(0, 100, kCardW, 60);
  card.numberTemplate = &numbers.AddComponent<engine::FloatingNumberSpawner>();
  return root;
}

// A column or grid that grows with what it holds.
engine::GameObject& Group(engine::GameObject& parent, const char* name, engine::LayoutGroup::Kind kind, float spacing) {
  engine::GameObject& group = parent.AddChild(name);
  // Starts with no height; fitContent lets it grow with its children, so an empty group takes no
  // room of its own.
  group.SetRect(0, 0, kMsgW, 0);
  auto& layout = group.AddComponent<engine::LayoutGroup>();
  layout.kind = kind;
  layout.spacing = spacing;
  // A column sizes its children itself. A grid goes by its cellSize instead, which MsgCard sets
  // after creating the icon group.
  layout.controlChildSize = kind == engine::LayoutGroup::Kind::Vertical;
  layout.fitContent = true;
  return group;
}

// A log card: the message over its option buttons and its loot icons, the card as tall as they
// need. The speaker label is not written by the game and stays hidden.
engine::GameObject& MsgCard(engine::GameObject& parent) {
  engine::GameObject& root = parent.AddChild("TownCardC");
  root.SetRect(0, 0, kMsgW, 120);
  auto& column = root.AddComponent<engine::LayoutGroup>();
  column.spacing = 8;
  // Makes the card follow the height of its text, options and icons; the 120 set above is only the
  // starting height.
  column.fitContent = true;
  column.padding.bottom = 8;
  auto& card = root.AddComponent<UI::AbyssMsgCard>();
  card.talkerText = &UiParts::Label(root, "talkerText", "", {0, 0, 200, 40}, 28);
  card.talkerText->Owner().SetActive(false);
  auto& talk = UiParts::Label(root, "talkText", "", {0, 0, kMsgW, 60}, 32);
  talk.align = engine::TextAlign::TopLeft;
  // The minimum equals the label's starting height, so a short or empty message does not shrink
  // the card below it.
  talk.Owner().AddComponent<TextHeightFit>().minHeight = 60;
  talk.Owner().AddComponent<engine::Typewriter>();
  talk.Owner().AddComponent<engine::Button>();
  card.talkText = &talk;
  card.buttonGroup = &Group(root, "buttonGroup", engine::LayoutGroup::Kind::Vertical, 8);
  card.iconGroup = &Group(root, "iconGroup", engine::LayoutGroup::Kind::Grid, 8);
  // Seven icons fit side by side, 7 * 120 + 6 * 8 = 888 of the 1000 wide group; eight would need
  // 1016.
  card.iconGroup->GetComponent<engine::LayoutGroup>()->cellSize = {kIcon, kIcon};
  return root;
}

engine::GameObject& ChatButton(engine::GameObject& parent) {
  // The shared option button is built first and its font size changed afterwards, so other screens
  // using the same part are not affected.
  auto& option = UiParts::OptionButton<UI::AbyssSelectButton>(parent, "AbyssChatButton", {0, 0, kMsgW, 90});
  option.buttonInfoText->fontSize = 34;
  return option.Owner();
}

// A loot icon of a log card.
engine::GameObject& LootIcon(engine::GameObject& parent) {
  return ItemIconBuilder::Build(parent, "ItemIcon", {0, 0}, kIcon).Owner();
}

// The host has no rect or picture; it exists only to carry the story's AbyssFsmManager.
engine::GameObject& StoryHost(engine::GameObject& parent) {
  engine::GameObject& host = parent.AddChild("AbyssFsmPf");
  host.AddComponent<AbyssFsmManager>();
  return host;
}

// A value label `name` right of its caption "<name>Name", the caption `captionW` wide.
void Captioned(engine::GameObject& screen, const std::tuple<const char*, const char*, engine::Ref<engine::TextLabel>*>& stat,
               engine::Rect r, float captionW) {
  // The third element points at a field of UI::Abyss, so assigning through it below fills the
  // screen's own reference.
  const auto& [name, caption, label] = stat;
  // For "phText" the caption object is named "phTextName". With a rect 165 wide and a caption of
  // 75, the value label starts 75 further right and gets the remaining 90.
  UiParts::Label(screen, std::string(name) + "Name", caption, {r.x, r.y, captionW, r.h}, 30);
  *label = &UiParts::Label(screen, name, "", {r.x + captionW, r.y, r.w - captionW, r.h}, 30);
}

// The layer's caption, name and depth over the six primaries and the money, energy and return
// power of the expedition.
void Captions(engine::GameObject& screen, UI::Abyss& abyss) {
  abyss.levelText = &UiParts::Label(screen, "levelText", "", {20, 10, 220, 64}, 44);
  abyss.levelName = &UiParts::Label(screen, "levelName", "", {250, 10, 440, 64}, 44);
  abyss.depthText = &UiParts::Label(screen, "depthText", "", {700, 10, 360, 64}, 40);
  using Stat = std::tuple<const char*, const char*, engine::Ref<engine::TextLabel>*>;
  // The order here is the order on screen. The six cells step by 175 from 20, so the last starts
  // at 895 and ends at 1060, keeping the same margin of 20 on the right.
  const std::array<Stat, 6> primaries{{{"phText", "体质", &abyss.phText}, {"cpText", "力量", &abyss.cpText},
                                       {"agiText", "灵巧", &abyss.agiText}, {"chText", "魅力", &abyss.chText},
                                       {"prText", "智慧", &abyss.prText}, {"fcText", "幸运", &abyss.fcText}}};
  for (std::size_t i = 0; i < primaries.size(); ++i)
    Captioned(screen, primaries[i], {20 + 175 * static_cast<float>(i), 80, 165, 50}, 75);
  // These wider cells step by 350, so the third spans 720 to 1050. Their captions take 150, which
  // leaves 180 for the value.
  const std::array<Stat, 3> stats{{{"moneyText", "金币", &abyss.moneyText}, {"energyText", "体力", &abyss.energyText},
                                   {"goPowerText", "回归之力", &abyss.goPowerText}}};
  for (std::size_t i = 0; i < stats.size(); ++i)
    Captioned(screen, stats[i], {20 + 350 * static_cast<float>(i), 136, 330, 50}, 150);
}

// The row under the log: back, continue, go deeper and the speed switch with its "fast" mark.
void ContinueRow(engine::GameObject& screen, UI::Abyss& abyss) {
  // Gets no listener yet, because the confirmation window it opens is built later, in Build.
  abyss.back = &UiParts::CaptionedButton(screen, "back", "返回", {20, 1556, 230, 100});
  abyss.next = &UiParts::CaptionedButton(screen, "next", "继续", {270, 1556, 250, 100});
  // Capturing the screen by reference works because the button is a child of the object that
  // carries it.
  abyss.next->AddListener([&abyss] { abyss.ContinueExplore(); });
  abyss.nextLevel = &UiParts::CaptionedButton(screen, "nextLevel", "继续深入", {540, 1556, 270, 100});
  abyss.nextLevel->AddListener([&abyss] { abyss.NextLevel(); });
  abyss.battleSpeedUp = &UiParts::SpeedSwitch(screen, {830, 1556, 230, 100}, [&abyss] { abyss.ChangeBattleSpeed(); });
}

// The three bottom buttons, hidden until a story shows them.
void BottomButtons(engine::GameObject& screen, UI::Abyss& abyss) {
  // Button positions are relative to this group. They step by 355 and are 330 wide, so the third
  // ends at 2 * 355 + 330 = 1040, exactly the group's width.
  engine::GameObject& group = screen.AddChild("buttonGroup");
  group.SetRect(20, 1676, 1040, 130);
  abyss.buttonGroup = &group;
  const std::array<std::tuple<const char*, const char*, engine::Ref<engine::Button>*>, 3> buttons{
      {{"bottomBtnLeft", "返回小镇", &abyss.bottomBtnLeft}, {"bottomBtnCenter", "继续探索", &abyss.bottomBtnCenter},
       {"bottomBtnRight", "探索周围", &abyss.bottomBtnRight}}};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const auto& [name, caption, ref] = buttons[i];
    *ref = &UiParts::CaptionedButton(group, name, caption, {355 * static_cast<float>(i), 0, 330, 130});
    (*ref)->Owner().SetActive(false);
  }
}

}  // namespace

// Runs at the start of each Build. With no current Assets it does nothing, so the screen itself
// can still be built. Each entry pairs a name with a function that builds a new object under the
// parent it is given.
void AbyssBuilder::RegisterTemplates() {
  if (!engine::Assets::HasCurrent()) return;
  engine::Assets::Current().RegisterTemplate("BattleCharacterCard", BattleCard);
  engine::Assets::Current().RegisterTemplate("TownCardC", MsgCard);
  engine::Assets::Current().RegisterTemplate("AbyssChatButton", ChatButton);
  engine::Assets::Current().RegisterTemplate("AbyssFsmPf", StoryHost);
  engine::Assets::Current().RegisterTemplate("ItemIcon", LootIcon);
}

UI::Abyss& AbyssBuilder::Build(engine::GameObject& canvas) {
  RegisterTemplates();
  engine::GameObject& screen = UiParts::Window(canvas, "Abyss", {0, 0, 1080, 1920});
  auto& abyss = screen.AddComponent<UI::Abyss>();
  auto& battle = screen.AddComponent<Battle::BattleManager>();
  // The screen and the battle refer to each other, so both links are set before anything else is
  // built.
  abyss.battleManager = &battle;
  battle.abyssUi = &abyss;

  // Made first, so everything added to the screen afterwards lies over it.
  abyss.backgroundImage = &UiParts::Picture(screen, "backgroundImage", "", {0, 0, 1080, 1920}, UiParts::kPanel);
  Captions(screen, abyss);
  // CardRow returns the inner content, where the battle puts its cards; the surrounding group the
  // screen needs is fetched as its parent.
  battle.figureContent = &CardRow(screen, "ourGroup", "figureContent", 196);
  abyss.ourGroup = battle.figureContent->Parent();
  // Each group is 320 tall: ours spans 196 to 516 and the enemies' 526 to 846, just above the
  // pause text at 850. A taller card would need all these offsets moved.
  battle.enemyContent = &CardRow(screen, "enemyGroup", "enemyContent", 526);
  abyss.enemyGroup = battle.enemyContent->Parent();
  auto& pause = UiParts::Label(screen, "pauseText", "战斗暂停", {340, 850, 400, 60}, 44);
  pause.Owner().SetActive(false);
  battle.pauseText = &pause.Owner();

  // Covers 916 to 1540, ending 16 above the row of buttons at 1556.
  abyss.msgList = &UiParts::ScrollColumn(screen, "msgScroll", "msgList", {40, 916, kMsgW, 624}, 10);
  // Both fields name the same content object.
  abyss.msgRect = abyss.msgList;
  // The newest card on top, in sight without scrolling.
  abyss.msgList->GetComponent<engine::LayoutGroup>()->reverse = true;
  ContinueRow(screen, abyss);
  BottomButtons(screen, abyss);
  abyss.FsmList = &screen.AddChild("FsmList");

  // Hides only the screen's own children. The windows below are put on the canvas, so each has to
  // start hidden by itself.
  screen.SetActive(false);
  // The option windows lie over the screen.
  abyss.abyssSpecialWindow = &AbyssSpecialWindowBuilder::Build(canvas, "AbyssSpecialWindow");
  // The same builder makes two separate windows, told apart by name and by the field that holds
  // them.
  abyss.cvAndDeadAbyssSpecialWindow = &AbyssSpecialWindowBuilder::Build(canvas, "CvAndDeadAbyssSpecialWindow");
  // The ways home's windows over them.
  abyss.abyssEndWindow = &AbyssEndWindowBuilder::Build(canvas, abyss);
  UI::AbyssBackWindow& backWindow = AbyssBackWindowBuilder::Build(canvas, abyss);
  abyss.abyssBackWindow = &backWindow;
  // BottomButtons left this button without a listener, and it is also still inactive, so it cannot
  // be clicked before a story shows it.
  abyss.bottomBtnLeft->AddListener([&abyss] { abyss.Back(); });
  // Only opens the confirmation; the forced return itself runs from that window's confirm button.
  abyss.back->AddListener([&backWindow] { backWindow.Open(); });
  return abyss;
}

// The screen comes first, since the lines after it go through the end window and battle manager
// that the inner Build has set.
void AbyssBuilder::Build(engine::GameObject& canvas, GameManager& gm, UIManager& ui) {
  UI::Abyss& abyss = Build(canvas);
  ui.abyssManager = &abyss;
  abyss.uiManager = &ui;
  // The end window keeps a UIManager link of its own, so it is set here besides the screen's.
  abyss.abyssEndWindow->uiManager = &ui;
  // Lies from 1816 to 1906, below the bottom buttons, which end at 1806. The listener holds ui by
  // reference, so the UIManager has to outlive this button.
  UiParts::CaptionedButton(abyss.Owner(), "settingBtn", "设置", {860, 1816, 200, 90}).AddListener([&ui] {
    ui.SettingWindow();
  });
  // The game manager gets the very component that sits on the screen, so the battle lives no
  // longer than the screen's object.
  gm.battleManager = abyss.battleManager;
}
