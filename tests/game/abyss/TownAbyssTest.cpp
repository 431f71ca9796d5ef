/*
 * Opens the abyss layer picker in the running game scene and reads back what its cards, depth
 * gauge and input state show. The fixture fills the static location table with nine rows before
 * each test; a test then sets the saved Layer and Level, or alters a row, and only after that
 * opens the picker, because the cards are built from those values at opening. Show() collects the
 * cards' fields into lists that are compared with lists built from kLayers. The last tests follow
 * a card's button into the expedition screen and check the status texts there.
 */
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "game/abyss/Abyss.h"
#include "game/abyss/LevelCard.h"
#include "game/abyss/TownAbyss.h"
#include "game/events/AudioEvents.h"
#include "game/state/GameSaveAbyss.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GameSaveTown.h"
#include "game/ui/UIManager.h"
#include "tests/game/flow/DaysFixture.h"

namespace {

using Save = Data::GameSave::Abyss;

// Expected content of one card. Only name and depth are also written into the location table; the
// caption has to come from the picker itself.
struct Layer {
  const char* caption;
  const char* name;
  int depth;
};

// Layer n sits at index n - 1. The ninth depth, 2700, is also what the gauge divides by.
const Layer kLayers[] = {{"第一层", "幽光林地", 100},  {"第二层", "荆棘回廊", 250},  {"第三层", "岩鳞峡谷", 450},
                         {"第四层", "菌灵沼泽", 700},  {"第五层", "霜魂荒原", 1000}, {"第六层", "骸骨深坑", 1350},
                         {"第七层", "花语秘境", 1750}, {"第八层", "暗影裂隙", 2200}, {"第九层", "奈落之底", 2700}};

// What the picker's cards show, in order.
struct Shown {
  // The vectors run in parallel: element i of each belongs to card i.
  std::vector<std::string> captions, names, depths;
  std::vector<int> layers;
  std::vector<bool> locks;
};

// The game's scene after start-up with the nine location rows; the picker opened from the town.
class TownAbyssTest : public DaysFixture {
 protected:
  void SetUp() override {
    DaysFixture::SetUp();
    Rows();
  }
  // The nine rows but `missing`'s.
  static void Rows(int missing = 0) {
    // The table is static and may hold the full set from SetUp, so it is emptied first; otherwise
    // the row of `missing` would still be there. The default 0 matches no layer and gives all nine
    // rows.
    Sys::JsReader::LocationTableList.Clear();
    for (int layer = 1; layer <= 9; ++layer)
      if (layer != missing) Row(layer, kLayers[layer - 1].name, kLayers[layer - 1].depth);
  }
  static void Row(int layer, const std::string& name, int depth) {
    Data::ItemData::Location row;
    row.Name = name;
    // The number in Display and Background shows later which row an image path was built from:
    // layer_5 on the fifth card, bg_3 on the expedition screen.
    row.Display = "layer_" + std::to_string(layer);
    row.Background = "bg_" + std::to_string(layer);
    row.Depth = depth;
    Sys::JsReader::LocationTableList.Set(layer, std::move(row));
  }
  UI::TownAbyss& Picker() { return *gm->townAbyss; }
  // The pointers hold only until the next opening, which replaces the cards.
  std::vector<UI::LevelCard*> Cards() {
    std::vector<UI::LevelCard*> cards;
    for (std::size_t i = 0; i < Picker().abyssLevelContent->ChildCount(); ++i)
      cards.push_back(Picker().abyssLevelContent->Child(i)->GetComponent<UI::LevelCard>());
    return cards;
  }
  Shown Show() {
    Shown s;
    for (UI::LevelCard* card : Cards()) {
      s.captions.push_back(card->levelText->text);
      s.names.push_back(card->levelName->text);
      s.depths.push_back(card->depthText->text);
      s.layers.push_back(card->Layer);
      // An active lock object means the layer is closed.
      s.locks.push_back(card->lockTransform->ActiveSelf());
    }
    return s;
  }
  // The saved depth is not capped per layer: Depths(375) starts with "375/100", "375/250",
  // "375/450".
  static std::vector<std::string> Depths(int saved) {
    std::vector<std::string> depths;
    for (const Layer& l : kLayers) depths.push_back(std::to_string(saved) + "/" + std::to_string(l.depth));
    return depths;
  }
  // LockedAbove(2) is false, false and then seven times true.
  static std::vector<bool> LockedAbove(int deepest) {
    std::vector<bool> locks;
    for (int layer = 1; layer <= 9; ++layer) locks.push_back(layer > deepest);
    return locks;
  }
  void OpenPicker() {
    gm->OpenAbyssWindow();
    For(400);
  }
};

TEST_F(TownAbyssTest, AFreshSaveShowsEveryLayerAtNoDepthWithOnlyTheFirstOpen) {
  OpenPicker();
  const Shown s = Show();
  std::vector<std::string> captions, names;
  for (const Layer& l : kLayers) {
    captions.push_back(l.caption);
    names.push_back(l.name);
  }
  EXPECT_EQ(s.captions, captions);
  EXPECT_EQ(s.names, names);
  EXPECT_EQ(s.depths, Depths(0));
  EXPECT_EQ(s.layers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(s.locks, LockedAbove(1));
  // Index 4 is layer 5, whose row has the Display "layer_5".
  EXPECT_EQ(Cards()[4]->background->spritePath, "UI/Goods/location/layer_5");
  EXPECT_EQ(Picker().depthText->text, "0m");
  EXPECT_FLOAT_EQ(Picker().depthScrollbar->Value(), 0);
  EXPECT_TRUE(TakesInput(Picker().Owner()));
  EXPECT_TRUE(TakesInput(*Picker().overLayer));
  EXPECT_TRUE(Data::GameSave::Town::GetPoint(GameManager::AbyssPoint));
  EXPECT_FALSE(sink->Contains(engine::LogType::Error, ""));
}

TEST_F(TownAbyssTest, TheSavedDeepestLayerLocksOnlyTheLayersBelowItAndItsDepthShowsOnEveryCard) {
  // 375 is deeper than layer 2's 250, yet layer 3 stays locked: the locks follow Layer and not
  // Level.
  Save::Layer = 2;
  Save::Level = 375;
  OpenPicker();
  const Shown s = Show();
  EXPECT_EQ(s.locks, LockedAbove(2));
  EXPECT_EQ(s.depths, Depths(375));
  EXPECT_EQ(Picker().depthText->text, "375m");
  // The gauge measures against the ninth layer, not the deepest open one: 375 / 2700 is about
  // 0.14.
  EXPECT_FLOAT_EQ(Picker().depthScrollbar->Value(), 375.f / 2700.f);
}

TEST_F(TownAbyssTest, EveryOpeningMakesTheCardsAnewFromTheSave) {
  OpenPicker();
  engine::Ref<UI::LevelCard> first = Cards()[0];
  Picker().Close();
  Save::Layer = 9;
  Save::Level = 2700;
  OpenPicker();
  // The reference turns false once its card is destroyed, which shows that the old card was not
  // refilled and kept.
  EXPECT_FALSE(first);
  // Nine and not eighteen: the old cards are gone before the count.
  EXPECT_EQ(Cards().size(), 9u);
  EXPECT_EQ(Show().locks, LockedAbove(9));
  EXPECT_EQ(Show().depths, Depths(2700));
  EXPECT_FLOAT_EQ(Picker().depthScrollbar->Value(), 1);
}

TEST_F(TownAbyssTest, TheTownsAbyssButtonOpensThePicker) {
  Town().Open();
  For(400);
  // Clicking the real button covers its link to the picker, which OpenPicker() bypasses.
  e.GetScene().Find("Canvas/TownManager/mapButton/深渊")->GetComponent<engine::Button>()->Click();
  For(400);
  EXPECT_TRUE(TakesInput(Picker().Owner()));
  EXPECT_EQ(Cards().size(), 9u);
}

// A layer without a location row still gets its card, nameless, and the gauge stays at 0 while
// the last layer gives no depth to measure against; each is an error.
struct Gap {
  const char* what;
  int layer;
  bool dropRow;  // else its depth is 0
  std::vector<std::string> expectedErrors;
  // GoogleTest finds this by argument lookup and prints the text instead of the raw bytes of the
  // struct.
  friend void PrintTo(const Gap& gap, std::ostream* os) { *os << gap.what; }
};

class TownAbyssGap : public TownAbyssTest, public ::testing::WithParamInterface<Gap> {};

TEST_P(TownAbyssGap, LeavesTheCardNamelessOrTheGaugeAtZeroWithAnError) {
  const Gap& gap = GetParam();
  if (gap.dropRow) Rows(gap.layer);
  else Sys::JsReader::LocationTableList.At(gap.layer).Depth = 0;
  Save::Level = 90;
  OpenPicker();
  ASSERT_EQ(Cards().size(), 9u);
  const UI::LevelCard& card = *Cards()[static_cast<std::size_t>(gap.layer - 1)];
  EXPECT_EQ(card.levelText->text, kLayers[gap.layer - 1].caption);
  EXPECT_EQ(card.levelName->text, gap.dropRow ? "" : kLayers[gap.layer - 1].name);
  // A missing row counts as depth 0, so both kinds of gap show the same text.
  EXPECT_EQ(card.depthText->text, "90/0");
  // Without layer 4 the gauge still reads 90 / 2700, because only layer 9's depth goes into it.
  EXPECT_FLOAT_EQ(Picker().depthScrollbar->Value(), gap.layer == 9 ? 0 : 90.f / 2700.f);
  for (const std::string& error : gap.expectedErrors)
    EXPECT_TRUE(sink->Contains(engine::LogType::Error, error)) << gap.what << ": " << error;
}

// Losing row 9 brings two errors, one for the row and one for the gauge. Tests are named by index
// because the descriptions contain spaces, which test names may not.
INSTANTIATE_TEST_SUITE_P(
    Picker, TownAbyssGap,
    ::testing::Values(Gap{"a middle layer without its row", 4, true, {"第 4 层在地点表中没有行"}},
                      Gap{"the last layer without its row", 9, true, {"第 9 层在地点表中没有行", "深度条停在 0"}},
                      Gap{"the last layer 0 deep", 9, false, {"深度条停在 0"}}),
    [](const ::testing::TestParamInfo<Gap>& p) { return "case" + std::to_string(p.index); });

struct Sounds {
  int clicks = 0;
  std::vector<int> music;
  void Click(const Event::Audio::clickButton&) { ++clicks; }
  void Music(const Event::Audio::changeBGM& m) { music.push_back(m.BGM); }
};

TEST_F(TownAbyssTest, ACardsButtonStartsAnExpeditionOnItsLayerAndClosesThePicker) {
  Save::Layer = 3;
  OpenPicker();
  Sounds sounds;
  EventManager::Register(&sounds, &Sounds::Click);
  EventManager::Register(&sounds, &Sounds::Music);
  UI::Abyss& screen = *gm->_uiManager->abyssManager;
  // A leftover amount that starting a new expedition has to reset to 0.
  screen.goPowerGet = 7;

  // Index 2 is layer 3, the deepest one that Layer = 3 leaves open.
  Cards()[2]->next->Click();
  For(400);
  // The handlers were registered with the address of a local, so they are removed before it goes
  // out of scope.
  EventManager::Unregister(&sounds, &Sounds::Click);
  EventManager::Unregister(&sounds, &Sounds::Music);
  EXPECT_EQ(sounds.clicks, 1);
  EXPECT_EQ(sounds.music, std::vector<int>{2});  // a new expedition: the abyss music
  EXPECT_EQ(screen.goPowerGet, 0);
  EXPECT_EQ(screen._nowLayer, 3);  // the layer started
  EXPECT_EQ(screen.backgroundImage->spritePath, "UI/Goods/location/深渊背景图/bg_3");
  EXPECT_TRUE(TakesInput(screen.Owner()));  // and the screen opened
  EXPECT_FALSE(TakesInput(Picker().Owner()));
  EXPECT_FALSE(TakesInput(*Picker().overLayer));
}

TEST_F(TownAbyssTest, TheStatusRefreshWritesTheExpeditionsMoneyEnergyAndReturnPower) {
  Data::GameSave::Player::AddMoney(320);
  Data::GameSave::Player::Energy = 17;
  UI::Abyss& screen = *gm->_uiManager->abyssManager;
  screen.goPowerGet = 42;
  gm->_uiManager->RefreshPlayerState();
  // AddMoney adds to what the save already holds, so the text is compared with the total and not
  // with 320.
  EXPECT_EQ(screen.moneyText->text, std::to_string(Data::GameSave::Player::GetMoney()));
  EXPECT_EQ(screen.energyText->text, "17");
  EXPECT_EQ(screen.goPowerText->text, "42");
}

}  // namespace
