/*
 * Checks the town's districts: the cards each one lists, the portraits and markers on the map, the
 * windows behind facility scenes, the event log and the button for the web page. The fixtures put
 * rows straight into the static tables after the base set-up, choose a day, then call the manager
 * or the town and read the widgets that result. A district's old cards go at the end of the frame,
 * so a test has to let a frame pass before it lists them.
 */
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "game/data/EnumGroup.h"
#include "game/state/GameSavePartner.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GameSaveTown.h"
#include "game/ui/BuildCard.h"
#include "game/ui/ChartCard.h"
#include "game/ui/TownCard.h"
#include "game/ui/TownMapButtonAvatar.h"
#include "game/ui/UIManager.h"
#include "game/windows/ColosseumWindow.h"
#include "game/windows/GiftAndFoodShop.h"
#include "game/windows/Office.h"
#include "game/windows/RefiningWindow.h"
#include "game/windows/Shop.h"
#include "tests/game/flow/DaysFixture.h"

namespace {

using Player = Data::GameSave::Player;
using Town = Data::GameSave::Town;
using EnumGroup::TownPlace;

// Opening a district and the saved list of visited points both work with plain numbers, hence the
// cast.
constexpr int kHome = static_cast<int>(TownPlace::居民区);

// The town after start-up with two roles and the 居民区 rows: a building, 漓梦 (101) and, from day 2
// on, 沐橙 (102); 集市 has 漓梦 too.
class TownDistrictsTest : public DaysFixture {
 protected:
  // The base set-up comes first and the rows are added afterwards, so they join the tables as the
  // start-up left them.
  void SetUp() override {
    DaysFixture::SetUp();
    Role(101, "漓梦", "limeng");
    Role(102, "沐橙", "mucheng");
    Row(TownPlace::居民区, 11001, "自家小屋", 0);
    Row(TownPlace::居民区, 11003, "漓梦", 101);
    // A negative entry means from that day on: with {-2} the card is missing on day 1 and listed
    // on day 2.
    Row(TownPlace::居民区, 11004, "沐橙", 102, {-2});
    Row(TownPlace::集市, 12003, "漓梦", 101);
    Player::Day = 1;
  }
  static void Role(int id, const std::string& name, const std::string& icon) {
    Data::RoleData::Figure role;
    role.Name = name;
    role.Icon = icon;
    Sys::JsReader::RoleFigureList.Set(id, std::move(role));
  }
  // An empty days list sets no limit. Figure 0 gives a building card, a role's ID a person card.
  // Using an existing key again replaces its row, which the test with the stranger relies on.
  static void Row(TownPlace district, int key, const std::string& name, int figure, std::vector<int> days = {}) {
    Data::PlaceData::Place row;
    row.Name = name;
    row.Context = name + "的故事";
    row.Day = std::move(days);
    row.Path = "Story" + std::to_string(key);
    row.Figure = figure;
    Sys::JsReader::AllPlaceTables.At(district).Set(key, std::move(row));
  }
  engine::GameObject& Cards() { return *e.GetScene().Find("Canvas/居民区/conent1"); }
  // Cards are named after their row's key, so the names show both which rows were listed and their
  // order.
  std::vector<std::string> CardNames() {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < Cards().ChildCount(); ++i) names.push_back(Cards().Child(i)->Name());
    return names;
  }
  // Opens 居民区 and lets the frame end (the old cards go then).
  void OpenHome() {
    gm->OpenNewScenes(kHome);
    For(20);
  }
  engine::GameObject& Window() { return *e.GetScene().Find("Canvas/居民区"); }
  engine::GameObject& Layer() { return *e.GetScene().Find("Canvas/小镇屏蔽图层"); }
  // The points live in memory until SaveAll writes them, so it has to run before the store is
  // read. A missing key counts as an empty list.
  std::vector<int> SavedPoints() {
    Town::SaveAll();
    return store.LoadJson("Town.TownPoint").value_or(nlohmann::json::array()).get<std::vector<int>>();
  }
};

TEST_F(TownDistrictsTest, ADistrictListsTodaysCardsAndIsRebuiltOnEveryOpening) {
  OpenHome();
  // 11004 is left out, because day 1 is too early for it.
  EXPECT_EQ(CardNames(), (std::vector<std::string>{"11001", "11003"}));
  auto* building = Cards().FindChild("11001")->GetComponent<BuildCard>();
  EXPECT_EQ(building->nameText->text, "自家小屋");
  EXPECT_EQ(building->infoText->text, "自家小屋的故事");
  EXPECT_FALSE(building->noReadPoint->ActiveSelf());
  auto* person = Cards().FindChild("11003")->GetComponent<ChartCard>();
  EXPECT_EQ(person->nameText->text, "漓梦");
  EXPECT_EQ(person->Figure, 101);
  EXPECT_EQ(person->figureImage->spritePath, "UI/Character/role_figure/town/limeng");
  EXPECT_TRUE(TakesInput(Window()));
  EXPECT_TRUE(Layer().ActiveSelf());

  Player::Day = 2;
  gm->OpenNewScenes(kHome);  // twice in one frame: one list
  OpenHome();
  EXPECT_EQ(CardNames(), (std::vector<std::string>{"11001", "11003", "11004"}));
  // The district was opened three times by now, yet it is recorded once.
  EXPECT_EQ(SavedPoints(), std::vector<int>{kHome});
}

struct Favour {
  int favour;
  float bar;
  const char* text;
};

class FavourOnTheCard : public TownDistrictsTest, public ::testing::WithParamInterface<Favour> {};

TEST_P(FavourOnTheCard, BarAndText) {
  Data::GameSave::Partner::SetPartner(101, GetParam().favour);
  OpenHome();
  auto* card = Cards().FindChild("11003")->GetComponent<ChartCard>();
  EXPECT_FLOAT_EQ(card->slider->Value(), GetParam().bar);
  EXPECT_EQ(card->faverText->text, GetParam().text);
}

// Below 100 the bar runs to 100, from 100 on it runs to 900. The points are not reset at the
// change, so 99 fills 0.99 of the bar, 100 only 100 / 900, about 0.11, and 450 fills half.
INSTANTIATE_TEST_SUITE_P(Partner, FavourOnTheCard,
                         ::testing::Values(Favour{0, 0, "好感度:0/100"}, Favour{40, 0.4f, "好感度:40/100"},
                                           Favour{99, 0.99f, "好感度:99/100"}, Favour{100, 100.0f / 900, "好感度:100/900"},
                                           Favour{450, 0.5f, "好感度:450/900"}));

TEST_F(TownDistrictsTest, APersonWithoutARoleRowEndsTheListAndTheWindowStaysShut) {
  // Replaces 漓梦's row with one whose role 999 is not in the role table.
  Row(TownPlace::居民区, 11003, "陌生人", 999);
  Player::Day = 2;
  OpenHome();
  // 11004 is due on day 2 but comes after the bad row, so it is not built. The bad row's own card
  // already exists and stays without a name.
  EXPECT_EQ(CardNames(), (std::vector<std::string>{"11001", "11003"}));
  EXPECT_EQ(Cards().FindChild("11003")->GetComponent<ChartCard>()->nameText->text, "");
  EXPECT_TRUE(sink->Contains(engine::LogType::Error, "11003 (陌生人) 的人物 999 不在角色表中"));
  EXPECT_FALSE(TakesInput(Window()));
}

TEST_F(TownDistrictsTest, ACardWhoseStoryCannotStartLeavesTheListOpenAndNamesThePath) {
  // Goes through the map button and not through OpenHome, so the button's own wiring is covered as
  // well.
  e.GetScene().Find("Canvas/TownManager/mapButton/居民区")->GetComponent<engine::Button>()->Click();
  For(20);
  ASSERT_TRUE(TakesInput(Window()));
  Cards().FindChild("11003")->GetComponent<ChartCard>()->button->Click();
  For(1000);
  EXPECT_TRUE(TakesInput(Window()));
  // The blocking layer must still respond along with the list, as a failed story must not leave
  // the player stuck.
  EXPECT_TRUE(TakesInput(Layer()));
  EXPECT_TRUE(sink->Contains(engine::LogType::Error, "Plot/Town/Residential/Story11003"));
  // Each district has its own folder in front of the row's path: Residential for 居民区 above, mark
  // for 集市 here.
  EXPECT_EQ(GameManager::PlaceStoryPath(static_cast<int>(TownPlace::集市), Sys::JsReader::AllPlaceTables.At(TownPlace::集市).At(12003)),
            "Plot/Town/mark/Story12003");
}

TEST_F(TownDistrictsTest, MapPortraitsFollowTheDaysOnePerPersonRow) {
  // Reads the sprite paths of the portraits under one map button, in child order.
  auto portraits = [&](const char* button) {
    std::vector<std::string> paths;
    auto& list = *e.GetScene().Find(std::string("Canvas/TownManager/mapButton/") + button + "/figureAvatarList");
    for (std::size_t i = 0; i < list.ChildCount(); ++i)
      paths.push_back(list.Child(i)->GetComponent<UI::TownMapButtonAvatar>()->avatar->spritePath);
    return paths;
  };
  const std::string town = "UI/Character/role_figure/town/";
  gm->RefMapBtn();
  // The building row 11001 brings no portrait, so 居民区 has one on day 1 although it lists two
  // cards.
  EXPECT_EQ(portraits("居民区"), std::vector<std::string>{town + "limeng"});
  EXPECT_EQ(portraits("集市"), std::vector<std::string>{town + "limeng"});
  Player::Day = 2;
  gm->RefMapBtn();
  // 漓梦 still appears once after the second refresh, so the old portraits are replaced and not
  // added to.
  EXPECT_EQ(portraits("居民区"), (std::vector<std::string>{town + "limeng", town + "mucheng"}));
}

TEST_F(TownDistrictsTest, OldSceneMarkersShowWhereARowOrTheSceneIsUnvisited) {
  // In unlock the first number is the kind of condition and the second its value: 1 compares the
  // day, 2 asks for a talent. Without a value the row is open from the start.
  auto oldRow = [](int key, int scene, std::optional<std::vector<int>> unlock) {
    Data::PlaceTable row;
    row.SenceID = scene;
    row.Unlock = std::move(unlock);
    Data::JsonReader::PlaceTable.Set(key, row);
  };
  oldRow(1001, 1000, std::nullopt);
  oldRow(1101, 1100, std::vector<int>{1, 5});     // from day 5 on
  oldRow(1201, 1200, std::vector<int>{2, 1005});  // with talent 1005
  Player::Day = 3;
  // Init hides the markers first, so each result shows only what RefPoint switches on for the
  // current state. The five flags stand for scenes 1000, 1100, 1200, 1300 and 1400.
  auto shown = [&] {
    Town().Init();
    Town().RefPoint();
    std::vector<bool> markers;
    for (const auto& marker : Town().btnPoint) markers.push_back(marker->ActiveSelf());
    return markers;
  };
  // 1300 has no rows; 1400 shows while unvisited.
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, true}));
  Town::SetPoint(1100);
  Town::SetPoint(1200);
  Town::SetPoint(1400);
  // Scenes 1100 and 1200 are visited now, and their rows are still locked on day 3 without the
  // talent, so nothing keeps their markers on.
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false, false}));
  Player::Day = 5;
  Player::SetTalent(Player::Talents{{1005, true}});
  // Day 5 opens row 1101 and the talent opens row 1201. Both are unvisited, so the markers come
  // back although the scenes themselves were visited.
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, false}));
  Town::SetPoint(1001);
  Town::SetPoint(1101);
  // Visiting row 1101 clears the second marker, while the third stays on for row 1201.
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, true, false, false}));  // scene 1000 itself is unvisited
  Town::SetPoint(1000);
  EXPECT_EQ(shown()[0], false);
}

TEST_F(TownDistrictsTest, EachFacilitySceneOpensItsWindow) {
  // A town built without one of its windows says so instead.
  {
    // Keeps the reference so that it can be put back, because the office loop below needs it.
    engine::Ref<UI::Office> office = Town().office;
    Town().office = nullptr;
    Town().OpenExtWindow(1301);
    EXPECT_TRUE(sink->Contains(engine::LogType::Warning, "办事处还没有开放"));
    Town().office = office;
  }
  // The equipment shop is open: both of its scenes show it.
  for (int scene : {1101, 11000000}) {
    // Closed before each call, so the window can take input only because this scene opened it.
    Town().shop->Close();
    Town().OpenExtWindow(scene);
    EXPECT_TRUE(TakesInput(Town().shop->Owner())) << scene;
    EXPECT_TRUE(GameManager::GetSpecialTransform(scene)) << scene;
  }
  // So is the office.
  for (int scene : {1301, 11000001}) {
    Town().office->Close();
    Town().OpenExtWindow(scene);
    EXPECT_TRUE(TakesInput(Town().office->Owner())) << scene;
    EXPECT_TRUE(GameManager::GetSpecialTransform(scene)) << scene;
  }
  // So is the smithy.
  for (int scene : {1307, 11000003}) {
    Town().refiningWindow->Close();
    // The smithy gets time to finish closing and, after the call, time to open; the shop and the
    // office are checked right after the call.
    For(200);
    Town().OpenExtWindow(scene);
    For(100);
    EXPECT_TRUE(TakesInput(Town().refiningWindow->Owner())) << scene;
    EXPECT_TRUE(GameManager::GetSpecialTransform(scene)) << scene;
  }
  // Drops the warning provoked above, so the last check sees only what the remaining calls log.
  sink->Clear();
  Town().OpenExtWindow(1100);
  // 1100 is a place on the map and not a facility, so it is not special and opening it logs
  // nothing.
  EXPECT_FALSE(GameManager::GetSpecialTransform(1100));
  // The colosseum is open too.
  Town().OpenExtWindow(EnumGroup::Place::斗兽场);
  ASSERT_TRUE(Town().colosseumWindow);
  EXPECT_TRUE(TakesInput(Town().colosseumWindow->Owner()));
  EXPECT_TRUE(sink->Lines().empty());
}

TEST_F(TownDistrictsTest, TheSupplyStoreScenesOpenTheGiftAndFoodShop) {
  ASSERT_TRUE(Town().giftAndFoodShopWindow);
  engine::GameObject& supplies = Town().giftAndFoodShopWindow->Owner();
  // Both scene numbers lead to the same window, and it opens on page 0 each time.
  for (int scene : {1102, 11000002}) {
    Town().giftAndFoodShopWindow->Close();
    For(100);
    Town().OpenExtWindow(scene);
    For(100);
    EXPECT_TRUE(supplies.ActiveInHierarchy()) << scene;
    EXPECT_TRUE(TakesInput(supplies)) << scene;
    EXPECT_EQ(Town().giftAndFoodShopWindow->Page(), 0);
  }
}

// The log's old-format event: scene row 1 (a partner, 漓梦) with two options.
class TownLogTest : public TownDistrictsTest {
 protected:
  void SetUp() override {
    TownDistrictsTest::SetUp();
    Data::PlaceTable scene;
    scene.Name = "漓梦的院子";
    scene.Type = Data::SenceType::Partner;
    scene.Figure = 101;
    Data::JsonReader::PlaceTable.Set(1, scene);
    Data::TownSenceEvent event;
    event.PlaceID = 1;
    event.Content = "漓梦在练剑";
    event.SelectStr = std::vector<std::string>{"陪她练剑", "离开"};
    // The group is created empty first, so that At(1000) has something to return.
    Data::JsonReader::TownEventTable.Set(1000, {});
    Data::JsonReader::TownEventTable.At(1000).Set(1001, event);
    // The event is reused for a second row that points at place 77, which has no scene row.
    event.PlaceID = 77;
    Data::JsonReader::TownEventTable.At(1000).Set(1002, event);
  }
  // The group is fixed at 1000. select is an index into the event's options, and line becomes the
  // last line on the card.
  static Data::MsgRecord Record(int event, int select, const std::string& line) {
    return {true, 1000, event, select, "", line};
  }
  engine::GameObject& Log() { return *Town().msgList; }
  TownCard& LogCard(std::size_t i) { return *Log().Child(i)->GetComponent<TownCard>(); }
};

TEST_F(TownLogTest, InitShowsTheSavedLogAndSkipsRecordsThatNameNothingKnown) {
  // Only the first record is usable. Event 9999 does not exist, event 1002 names an unknown scene,
  // and with two options the indexes 2 and -1 fall outside 0 and 1. That makes the four warnings
  // counted below.
  Town::TownMsg = {Record(1001, 0, "好感度增加 20"), Record(9999, 0, "没有的事件"), Record(1002, 0, "没有的场景"),
                   Record(1001, 2, "没有的选项"), Record(1001, -1, "没有的选项")};
  // Switched on beforehand, so that finding it off later proves Init ran past the log and reached
  // the markers.
  Town().btnPoint[0]->SetActive(true);
  Town().Init();
  ASSERT_EQ(Log().ChildCount(), 1u);
  EXPECT_EQ(LogCard(0).talkerText->text, "漓梦的院子");
  // The card joins the event's text, the chosen option in brackets and the record's own line.
  EXPECT_EQ(LogCard(0).talkText->text, "漓梦在练剑\n【陪她练剑】\n好感度增加 20");
  EXPECT_TRUE(LogCard(0).talkerImage->Owner().ActiveSelf());
  EXPECT_EQ(LogCard(0).talkerImage->spritePath, "UI/Character/role_figure/limeng");
  int warnings = 0;
  for (const auto& line : sink->Lines())
    if (line.type == engine::LogType::Warning && line.message.find("已跳过") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 4);
  EXPECT_FALSE(Town().btnPoint[0]->ActiveSelf());  // Init went on after the bad records
  EXPECT_EQ(Town::TownMsg.size(), 5u);              // and the saved log keeps them
}

TEST_F(TownLogTest, TheLogKeepsTheNewest32Cards) {
  // Pushes records 0 to 32, one more than fits. The oldest goes, so the cards run from 第1条 to
  // 第32条, and the saved list is cut to the same length.
  for (int i = 0; i < 33; ++i) gm->PushNewTownMsg(Record(1001, 1, "第" + std::to_string(i) + "条"));
  ASSERT_EQ(Log().ChildCount(), 32u);
  EXPECT_EQ(LogCard(0).talkText->text, "漓梦在练剑\n【离开】\n第1条");
  EXPECT_EQ(LogCard(31).talkText->text, "漓梦在练剑\n【离开】\n第32条");
  EXPECT_EQ(Town::TownMsg.size(), 32u);
  EXPECT_EQ(Town().msgListScrollRect->NormalizedPosition().y, 0);
}

}  // namespace

namespace {

// The town's button for the outside web page opens the configured address on the desktop.
class TownWebPageTest : public GameSceneTest {};

TEST_F(TownWebPageTest, TheOldPagesButtonOpensTheConfiguredAddress) {
  // Clears addresses opened earlier, so that the list afterwards holds just the one from this
  // click.
  Opened().clear();
  auto* button = e.GetScene().Find("Canvas/TownManager/oldBtn");
  ASSERT_NE(button, nullptr);
  button->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(Opened(), std::vector<std::string>{"https://example.invalid/old"});
}

}  // namespace
