/*
 * Lays out the town screen and connects its controls to the game flow. Labels, gauges and buttons
 * are created on one panel and stored in TownManager's fields, then BuildMap and BuildLog add the
 * map and the message log. Most presses go straight to GameManager, while the settings button uses
 * UIManager and the backpack button goes through the TownManager. The listeners hold these objects
 * by reference, so they must outlive the screen. The panel is hidden last and returned ready for
 * use.
 */
#include "game/scene/TownManagerBuilder.h"

#include <string>

#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "game/data/EnumGroup.h"
#include "game/flow/GameManager.h"
#include "game/scene/UiParts.h"
#include "game/ui/TownMapButton.h"
#include "game/ui/UIManager.h"
#include "game/windows/PlayerBackpack.h"

namespace {

using EnumGroup::TownPlace;

constexpr engine::Color kTown{0.12f, 0.16f, 0.14f, 1};
constexpr engine::Color kMarker{0.9f, 0.25f, 0.2f, 1};

// One map button: `name` serves as both object name and caption, `marker` asks for an unread dot,
// and `rect` is relative to the map object, not the screen.
struct MapPlace {
  const char* name;
  int district;  // 0: no district list (the abyss)
  bool marker;
  engine::Rect rect;
};

// In the order the days switch them on.
constexpr MapPlace kPlaces[] = {
    {"居民区", static_cast<int>(TownPlace::居民区), true, {60, 60, 440, 220}},
    {"集市", static_cast<int>(TownPlace::集市), true, {580, 60, 440, 220}},
    {"学校", static_cast<int>(TownPlace::学校), true, {60, 340, 440, 220}},
    {"探窟协会", static_cast<int>(TownPlace::探窟协会), true, {580, 340, 440, 220}},
    {"深渊", 0, true, {60, 620, 960, 220}},
    {"广场", static_cast<int>(TownPlace::广场), false, {320, 900, 440, 220}},
};

// Splits `rect` into a 150 wide caption and the value label beside it, and returns the value. For
// {40, 40, 320, 60} the caption covers 40 to 190 and the value 190 to 360. The caption object is
// named after the value with "Name" added.
engine::TextLabel& Stat(engine::GameObject& panel, const char* name, const char* caption, engine::Rect rect) {
  UiParts::Label(panel, std::string(name) + "Name", caption, {rect.x, rect.y, 150, rect.h}, 34);
  return UiParts::Label(panel, name, "0", {rect.x + 150, rect.y, rect.w - 150, rect.h}, 34);
}

// Fills `btnMap` and `btnPoint` in table order. The one place without a marker comes last, so
// entry i of `btnPoint` belongs to entry i of `btnMap`. Putting an unmarked place earlier in the
// table would shift the later markers against their buttons.
void BuildMap(engine::GameObject& panel, TownManager& town, GameManager& gm) {
  auto& map = panel.AddChild("mapButton");
  map.SetRect(0, 420, 1080, 1180);
  town.mapButton = &map;
  // Both fields refer to the same object.
  town.placeAvatar = &map;
  for (const MapPlace& place : kPlaces) {
    engine::Button& button = UiParts::CaptionedButton(map, place.name, place.name, place.rect);
    engine::GameObject& object = button.Owner();
    if (place.district != 0) {
      // The district number is copied into the listener, so it does not depend on the loop's
      // `place`.
      button.AddListener([&gm, d = place.district] { gm.OpenNewScenes(d); });
      auto& district = object.AddComponent<UI::TownMapButton>();
      district.地点类型 = place.district;
      auto& avatars = object.AddChild("figureAvatarList");
      // A strip along the button's bottom edge: 150 + 70 = 220, the height of the buttons in the
      // table.
      avatars.SetRect(0, 150, place.rect.w, 70);
      district.figureAvatarList = &avatars;
    } else {
      // District 0 gets neither a TownMapButton nor an avatar strip.
      button.AddListener([&gm] { gm.OpenAbyssWindow(); });
    }
    if (place.marker) {
      auto& marker = UiParts::Picture(object, "point", "UI/Town/point", {place.rect.w - 50, 10, 40, 40}, kMarker);
      town.btnPoint.emplace_back(&marker.Owner());
    }
    town.btnMap.emplace_back(&object);
  }
}

// The message log: a scroll view "msg" over the column of cards "msgList".
void BuildLog(engine::GameObject& panel, TownManager& town) {
  // The lowest map button ends at 420 + 900 + 220 = 1540 on the screen and the bottom row of
  // buttons starts at 1700, so the log fits between them. ScrollColumn returns the column; its
  // parent is the scroll view.
  engine::GameObject& list = UiParts::ScrollColumn(panel, "msg", "msgList", {40, 1550, 1000, 140}, 8);
  town.msg = list.Parent();
  town.msgList = &list;
  town.msgListScrollRect = list.Parent()->GetComponent<engine::ScrollView>();
}

}  // namespace

TownManager& TownManagerBuilder::Build(engine::GameObject& canvas, UIManager& ui, GameManager& gm) {
  auto& panel = UiParts::Window(canvas, "TownManager", {0, 0, 1080, 1920});
  // Replaces the standard panel colour that Window has set.
  panel.GetComponent<engine::Image>()->color = kTown;
  auto& town = panel.AddComponent<TownManager>();
  town.levelText = &Stat(panel, "levelText", "体质", {40, 40, 320, 60});
  town.level2Text = &Stat(panel, "level2Text", "力量", {380, 40, 320, 60});
  town.level3Text = &Stat(panel, "level3Text", "灵巧", {720, 40, 320, 60});
  town.level4Text = &Stat(panel, "level4Text", "魅力", {40, 110, 320, 60});
  town.level5Text = &Stat(panel, "level5Text", "智慧", {380, 110, 320, 60});
  town.level6Text = &Stat(panel, "level6Text", "幸运", {720, 110, 320, 60});
  town.hpText = &UiParts::Label(panel, "hpText", "", {40, 250, 320, 40}, 28);
  // The health text and gauge are created and linked but start inactive.
  town.hpText->Owner().SetActive(false);
  town.hpSlider = &UiParts::Gauge(panel, "hpSlider", {380, 260, 320, 20}, engine::Color{0.2f, 0.2f, 0.2f, 1},
                                  engine::Color{0.8f, 0.2f, 0.2f, 1});
  town.hpSlider->Owner().SetActive(false);
  town.playerMoneyText = &Stat(panel, "playerMoneyText", "金币", {40, 190, 320, 60});
  town.playerEnergyText = &Stat(panel, "playerEnergyText", "体力", {380, 190, 320, 60});
  town.playerGoPowerText = &Stat(panel, "playerGoPowerText", "回归之力", {720, 190, 320, 60});
  town.dayText = &UiParts::Label(panel, "dayText", "第0天", {40, 290, 400, 90}, 56);
  town.nextDayBtn = &UiParts::CaptionedButton(panel, "nextDayBtn", "下一天", {760, 290, 280, 100});
  town.nextDayBtn->AddListener([&gm] { gm.NextDay(0); });
  town.addEnergyBtn = &UiParts::CaptionedButton(panel, "addEnergyBtn", "看广告补充体力", {460, 290, 280, 100});
  town.addEnergyBtn->AddListener([&gm] { gm.OpenGetEnergyAD(); });
  // Starts inactive, so the energy button shows only once something switches it on.
  town.addEnergyBtn->Owner().SetActive(false);
  BuildMap(panel, town, gm);
  BuildLog(panel, town);
  UiParts::CaptionedButton(panel, "addPointBtn", "属性加点", {40, 1700, 310, 120});
  // The backpack is looked up at the press, not while building, so it may be linked to the town
  // later. Until then a press does nothing.
  UiParts::CaptionedButton(panel, "backpackBtn", "背包", {385, 1700, 310, 120}).AddListener([&town] {
    if (town.playerBackpack) town.playerBackpack->Open();
  });
  UiParts::CaptionedButton(panel, "teamBtn", "队伍", {385, 1830, 310, 80}).AddListener([&gm] { gm.InitTeam(); });
  UiParts::CaptionedButton(panel, "oldBtn", "官方网页", {730, 1830, 310, 80}).AddListener([&gm] { gm.OpenOld(); });
  UiParts::CaptionedButton(panel, "settingBtn", "设置", {730, 1700, 310, 120}).AddListener([&ui] { ui.SettingWindow(); });
  // Comes after the children are built and makes the panel inactive, transparent and closed to
  // input.
  UiParts::StartHidden(panel);
  return town;
}
