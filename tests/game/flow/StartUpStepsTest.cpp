#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/widgets/Button.h"
#include "game/abyss/Abyss.h"
#include "game/abyss/TownAbyss.h"
#include "game/battle/BattleManager.h"
#include "game/data/EnumNames.h"
#include "game/data/GlobalData.h"
#include "game/events/AbyssEvents.h"
#include "game/events/AudioEvents.h"
#include "game/events/MsgEvents.h"
#include "game/events/SysEvents.h"
#include "game/flow/AudioManager.h"
#include "game/flow/TownManager.h"
#include "game/platform/AntiAddictionSys.h"
#include "game/ui/ExceptionWindow.h"
#include "game/ui/MsgDialog.h"
#include "game/ui/SettingWindow.h"
#include "game/ui/UIManager.h"
#include "game/windows/AchievementsWindow.h"
#include "game/windows/GiftAndFoodShop.h"
#include "game/windows/Shop.h"
#include "game/state/GameSavePlayer.h"
#include "tests/game/flow/GameSceneTest.h"

// The start-up, step by step, over the complete small table set and a save of a run in progress:
// every step leaves a mark that a probe reads, and the marks come in the order and at the times of
// the sequence. The probes are read at every frame and whenever the sequence itself broadcasts a
// payload in the middle of a frame (the loaders' progress, the title music); a probe that needs a
// broadcast of its own (a registered handler) is read once, at the end. Where two steps run in one
// frame, taking away the scene reference of the later one stops the sequence between them.
namespace {

constexpr double kFrame = 1000.0 / 240;
// A probe's time is counted from the save's caption, the waits 200, 130, 110, 120 and 450 ms apart;
// this one marks a step ahead of the save.
constexpr double kBeforeSave = -1;

class StartUpStepsTest : public GameSceneTest {
 protected:
  StartUpStepsTest() : GameSceneTest(std::string(TEST_FIXTURES_DIR) + "/tables/complete") {}

  // One mark of a step: read at every sample, or (`byBroadcast`) once at the end.
  struct Probe {
    const char* step;
    std::function<bool()> done;
    double msAfterSave = kBeforeSave;  // when it first shows, counted from the save's caption
    bool byBroadcast = false;
  };

  // Receives the payloads that the sequence broadcasts in the middle of a frame.
  struct Spy {
    StartUpStepsTest* test;
    void Loading(const Event::Sys::UpdateLoadingStatus&) { test->Sample(); }
    void Music(const Event::Audio::changeBGM&) { test->Sample(); }
  };

  void SetUp() override {
    GameSceneTest::SetUp();
    // A run in progress whose save holds a loot item and a piece the tables lack.
    store.Save("Game.First", false);
    store.Save("Player.Day", 7);
    store.Save("Player.Money", 500);
    store.Save("Player.GoPower", 321);
    store.Save("Player.ItemList", nlohmann::json::array({{{"ID", 99}, {"Quantity", 2}}}));
    store.Save("Player.EquipList", nlohmann::json::array({{{"ID", 98}, {"RefinedCount", 0}, {"RefinedValue", 0},
                                                           {"Attr", nlohmann::json::array()},
                                                           {"Refined", nlohmann::json::array()}}}));
    store.Save("Town.TownMsg", nlohmann::json::array({{{"ShowOnTheLeft", true}, {"SceneID", 0}, {"EventID", 0},
                                                       {"Select", 0}, {"Name", ""}, {"Content", "旧的一天"}}}));
    // What the process held before: marks the steps must replace.
    Sys::AntiAddictionSys::Aaol = nullptr;
    Sys::AntiAddictionSys::GM = nullptr;
    AudioManager::BGM = nullptr;
    Data::GlobalData::QualitySprite.Clear();
    Data::GlobalData::BuffQualitySprite.Clear();
    Data::GlobalData::TalentQualitySprite.Clear();
    Data::GlobalData::EquipQuality.clear();
    UI::GiftAndFoodShop::GiftPrice.clear();
    UI::Shop::QualityItem.clear();
    GameManager::_addPointDir = {{Battle::BattleAttr::PH, 3}};
    scene = {gm->achWindow.Get(),  gm->townAbyss.Get(),        gm->townManager.Get(), gm->battleManager.Get(),
             gm->audioManager.Get(), ui().settingWindow.Get(), ui().abyssManager.Get(), gm->loadingWindow.Get()};
    scene.battle->figureContent->AddChild("leftOver");
    bgmListeners = scene.settings->bgmBtn->ListenerCount();
    spy.test = this;
    EventManager::Register(&spy, &Spy::Loading);
    EventManager::Register(&spy, &Spy::Music);
    probes = Probes();
    firstSeen.assign(probes.size(), std::nullopt);
  }

  UIManager& ui() { return *gm->Owner().GetComponent<UIManager>(); }
  std::string Text(const std::string& path) {
    return e.GetScene().Find(path)->GetComponent<engine::TextLabel>()->text;
  }
  bool CaptionIs(const char* caption, int percent) {
    return Caption() == caption && std::lround(scene.loading->targetPer * 100) == percent;
  }

  std::vector<Probe> Probes() {
    auto& platform = engine::platform::Platform::Current();
    UI::ExceptionWindow& errors = *gm->exWindow;
    UI::MsgDialog& toast = *gm->msgDialog;
    return {
        {"1 the window manager and the platform component", [this] { return gm->_uiManager && gm->sdkManager; }},
        {"2 the gate's overlay and controller",
         [this] { return Sys::AntiAddictionSys::Aaol.Get() == gm->aaol.Get() && Sys::AntiAddictionSys::GM.Get() == gm; }},
        {"3 the ad-error handler", [&errors] {
           // An idle window shows the text; one showing the start-up's error queues it.
           const bool idle = errors.GetPhase() == UI::ExceptionWindow::Phase::Idle;
           const auto queued = errors.Queued();
           EventManager::Broadcast(Event::Sys::AdSysError{{}, "探针", engine::LogType::Error});
           return idle ? errors.GetPhase() != UI::ExceptionWindow::Phase::Idle : errors.Queued() > queued;
         }, kBeforeSave, true},
        {"4 the loading window's progress handler", [this] {
           EventManager::Broadcast(Event::Sys::UpdateLoadingStatus{{}, "探针", 50});
           return Caption() == "探针";
         }, kBeforeSave, true},
        {"5 the quality frames", [] {
           return Data::GlobalData::QualitySprite.Size() == 6 && Data::GlobalData::BuffQualitySprite.Size() == 5 &&
                  Data::GlobalData::TalentQualitySprite.Size() == 4;
         }},
        {"6 the old-format tables' first progress", [this] { return CaptionIs("初始化旧版游戏数据... (1/4)", 5); }},
        {"6 the new-format tables' last progress", [this] { return CaptionIs("初始化新版游戏数据... (6/6)", 70); }},
        {"7 初始化存档... 75 %", [this] { return CaptionIs("初始化存档...", 75); }, 0},
        {"7 the save", [] { return Data::GameSave::Player::Day == 7; }, 0},
        {"9 the point work map, every attribute at 0", [] {
           if (GameManager::_addPointDir.size() != NameTable(Battle::BattleAttr{}).size()) return false;
           for (const auto& [attr, points] : GameManager::_addPointDir)
             if (points != 0) return false;
           return true;
         }, 200},
        {"10 初始化界面... 85 %", [this] { return CaptionIs("初始化界面...", 85); }, 200},
        {"10 the status panels", [this] { return scene.town->playerMoneyText->text == "500"; }, 200},
        {"10 the point window, after the work map was emptied", [this] {
           return Text("Canvas/AddPointManager/playerPoint") == "321" &&
                  Text("Canvas/AddPointManager/levelText") == "体质 0 <color=#24ff00></color>";
         }, 200},
        {"12 the saved ids joined with their rows", [this] {
           return sink->Contains(engine::LogType::Error, "Player.ItemList 中的 ID 99") &&
                  sink->Contains(engine::LogType::Error, "Player.EquipList 中的 ID 98");
         }, 330},
        {"13 the achievement cards", [this] {
           return Sys::JsReader::AchTable.Size() > 0 &&
                  scene.achievements->itemList->ChildCount() == Sys::JsReader::AchTable.Size();
         }, 330},
        {"13 the layer picker", [this] { return scene.picker->abyssLevelContent->ChildCount() == 9; }, 330},
        {"13 the town: its saved log read, the equipment shop stocked", [this] {
           return sink->Contains(engine::LogType::Warning, "小镇消息 (场景 0, 事件 0, 选项 0) 已跳过") &&
                  !UI::Shop::QualityItem.empty();
         }, 330},
        {"13 the gift and food shop", [] { return !UI::GiftAndFoodShop::GiftPrice.empty(); }, 330},
        {"13 no battle card left", [this] { return scene.battle->figureContent->ChildCount() == 0; }, 330},
        {"14 最后的处理... 95 %", [this] { return CaptionIs("最后的处理...", 95); }, 330},
        {"14 the expedition's handlers", [this] {
           EventManager::Broadcast(Event::Abyss::ItemGroup{{}, {3005}, ""});
           return !scene.abyss->_abyssBackpackItem.empty();
         }, 330, true},
        {"14 the equipment quality lists", [] { return Data::GlobalData::EquipQuality.size() == 6; }, 330},
        {"16 audio", [] { return AudioManager::BGM.Get() != nullptr; }, 440},
        {"16 the title music", [this] {
           return AudioManager::BGM && !scene.audio->BGMList.empty() &&
                  AudioManager::BGM->clip == scene.audio->BGMList[0];
         }, 440},
        {"16 the settings window", [this] { return scene.settings->bgmBtn->ListenerCount() > bgmListeners; }, 440},
        {"16 the platform SDK", [&platform] { return platform.SignIn().Started(); }, 440},
        {"16 the anti-addiction kit", [&platform] { return platform.AntiAddiction().Started(); }, 440},
        {"16 the three toast handlers", [&toast] {
           EventManager::Broadcast(Event::Msg::Push{{}, "探针一"});
           const bool one = toast.msgText0->text == "探针一";
           EventManager::Broadcast(Event::Msg::Push2{{}, "探针", "二"});
           const bool two = toast.msgText1->text == "二";
           EventManager::Broadcast(Event::Msg::Push3{{}, "探针", "三", "个"});
           return one && two && toast.msgText2->text == "个";
         }, 440, true},
        {"18 就绪! 100 %", [this] { return CaptionIs("就绪!", 100); }, 560},
        {"20 the login window", [this] { return Group("Canvas/LoginWindow").blocksRaycasts; }, 1010},
    };
  }

  // Reads every probe that needs no broadcast.
  void Sample() {
    const double now = e.GetLoop().Time() * 1000;
    for (std::size_t i = 0; i < probes.size(); ++i)
      if (!firstSeen[i] && !probes[i].byBroadcast && probes[i].done()) firstSeen[i] = Seen{samples, now};
    ++samples;
  }
  // Runs the start-up frame by frame, for at most `ms`.
  void Run(double ms, const std::function<bool()>& stopWhen = [] { return false; }) {
    const double end = e.GetLoop().Time() * 1000 + ms;
    Sample();
    while (e.GetLoop().Time() * 1000 < end && !stopWhen()) {
      e.GetLoop().RunFrames(1);
      Sample();
    }
  }
  // Reads the probes that broadcast, once.
  void ReadHandlers() {
    for (std::size_t i = 0; i < probes.size(); ++i)
      if (probes[i].byBroadcast && probes[i].done()) firstSeen[i] = Seen{samples, e.GetLoop().Time() * 1000};
  }

  struct Seen {
    int sample;
    double ms;
  };
  // The scene's parts, kept here: a case below takes the controller's reference to one away.
  struct Parts {
    UI::AchievementsWindow* achievements;
    UI::TownAbyss* picker;
    TownManager* town;
    Battle::BattleManager* battle;
    AudioManager* audio;
    UI::SettingWindow* settings;
    UI::Abyss* abyss;
    UI::LoadingWindow* loading;
  } scene{};
  Spy spy;
  std::size_t bgmListeners = 0;
  std::vector<Probe> probes;
  std::vector<std::optional<Seen>> firstSeen;
  int samples = 0;
};

TEST_F(StartUpStepsTest, EveryStepLeavesItsMarkInOrderAndOnTimeBeforeTheLoginWindowOpens) {
  Run(6000, [this] { return Group("Canvas/LoginWindow").blocksRaycasts; });
  ReadHandlers();
  ASSERT_TRUE(firstSeen.back()) << "the login window never opened";
  const std::size_t save = 7;  // the save's caption
  ASSERT_STREQ(probes[save].step, "7 初始化存档... 75 %");
  ASSERT_TRUE(firstSeen[save]);
  const double saveMs = firstSeen[save]->ms;
  std::optional<Seen> previous;
  for (std::size_t i = 0; i < probes.size(); ++i) {
    const Probe& probe = probes[i];
    ASSERT_TRUE(firstSeen[i]) << probe.step << " never showed";
    if (probe.byBroadcast) continue;  // read at the end only; the stopped start-ups below place it
    const Seen& seen = *firstSeen[i];
    if (previous) {
      EXPECT_GE(seen.sample, previous->sample) << probe.step << " showed before the step ahead of it";
    }
    if (probe.msAfterSave == kBeforeSave) {
      EXPECT_LE(seen.ms, saveMs) << probe.step;
    } else {  // each wait is rounded up to whole frames
      EXPECT_NEAR(seen.ms - saveMs, probe.msAfterSave, 5 * kFrame) << probe.step;
    }
    previous = seen;
  }
  // Steps 1, 2 and 5 run in the very first frame, before any progress.
  for (std::size_t i : {0u, 1u, 4u}) EXPECT_EQ(firstSeen[i]->sample, firstSeen[0]->sample) << probes[i].step;
  EXPECT_LT(firstSeen[4]->sample, firstSeen[5]->sample);
  // The title music is asked for after audio has started.
  EXPECT_LT(firstSeen[22]->sample, firstSeen[23]->sample);
  EXPECT_FALSE(sink->Contains(engine::LogType::Exception, ""));
}

// A start-up stopped by a scene reference taken away when the loading window shows `removeAt`
// (empty: before the first frame): every mark ahead of `stopsAt` shows, none from it on.
struct Stop {
  const char* stopsAt;
  const char* removeAt;
  std::function<void(GameManager&, UIManager&)> remove;
};

void PrintTo(const Stop& stop, std::ostream* out) { *out << "stops at " << stop.stopsAt; }

class StoppedStartUp : public StartUpStepsTest, public ::testing::WithParamInterface<Stop> {};

TEST_P(StoppedStartUp, ShowsTheMarksOfTheStepsBeforeTheStopAndNoneAfter) {
  const Stop& stop = GetParam();
  Run(6000, [&] { return *stop.removeAt == 0 || Caption() == stop.removeAt; });
  stop.remove(*gm, ui());
  Run(6000);
  ReadHandlers();
  bool reached = false;
  for (std::size_t i = 0; i < probes.size(); ++i) {
    reached = reached || std::string(probes[i].step) == stop.stopsAt;
    EXPECT_EQ(firstSeen[i].has_value(), !reached) << probes[i].step;
  }
  EXPECT_TRUE(reached) << stop.stopsAt << " is not a step";
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, StoppedStartUp,
    ::testing::Values(
        Stop{"4 the loading window's progress handler", "", [](GameManager& gm, UIManager&) { gm.loadingWindow = nullptr; }},
        Stop{"7 初始化存档... 75 %", "初始化旧版游戏数据... (2/4)", [](GameManager& gm, UIManager&) { gm.loadingWindow = nullptr; }},
        Stop{"10 初始化界面... 85 %", "初始化存档...", [](GameManager& gm, UIManager&) { gm.loadingWindow = nullptr; }},
        Stop{"13 the achievement cards", "", [](GameManager& gm, UIManager&) { gm.achWindow = nullptr; }},
        Stop{"13 the layer picker", "", [](GameManager& gm, UIManager&) { gm.townAbyss = nullptr; }},
        Stop{"13 the town: its saved log read, the equipment shop stocked", "", [](GameManager& gm, UIManager&) { gm.townManager = nullptr; }},
        Stop{"13 the gift and food shop", "", [](GameManager&, UIManager& ui) { ui.giftAndFoodShopWindow = nullptr; }},
        Stop{"13 no battle card left", "", [](GameManager& gm, UIManager&) { gm.battleManager = nullptr; }},
        Stop{"14 最后的处理... 95 %", "初始化界面...", [](GameManager& gm, UIManager&) { gm.loadingWindow = nullptr; }},
        Stop{"14 the expedition's handlers", "", [](GameManager&, UIManager& ui) { ui.abyssManager = nullptr; }},
        Stop{"16 audio", "", [](GameManager& gm, UIManager&) { gm.audioManager = nullptr; }},
        Stop{"16 the settings window", "", [](GameManager&, UIManager& ui) { ui.settingWindow = nullptr; }},
        Stop{"18 就绪! 100 %", "最后的处理...", [](GameManager& gm, UIManager&) { gm.loadingWindow = nullptr; }},
        Stop{"20 the login window", "", [](GameManager& gm, UIManager&) { gm.loginWindw = nullptr; }}),
    [](const ::testing::TestParamInfo<Stop>& param) { return "stop" + std::to_string(param.index); });

}  // namespace
