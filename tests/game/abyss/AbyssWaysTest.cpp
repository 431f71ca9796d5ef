// The ways home on the expedition screen: which entries each loses by quality, the end window's
// texts, the first way only, a fight cut short, and the return taking the lost entries out.
#include <string>
#include <vector>

#include "engine/widgets/CanvasGroup.h"
#include "game/abyss/AbyssEndWindow.h"
#include "game/state/GameSavePlayer.h"
#include "tests/game/abyss/AbyssScreenFixture.h"

namespace {

using Player = Data::GameSave::Player;
using Way = void (*)(UI::Abyss&);

// Id minus base gives the quality in both ranges, so a test can name an entry by its quality
// alone.
constexpr int FirstItem = 3000;   // items 3001 to 3006 of quality 1 to 6
constexpr int FirstEquip = 2000;  // equipment 2001 to 2006 likewise

// The expedition stands at depth 20 of 100 on layer 1, with an item and an equipment row for each
// quality. Its bags are filled per case through Bags(), which also reopens the expedition.
class AbyssWaysTest : public AbyssScreenFixture {
 protected:
  void SetUp() override {
    AbyssScreenFixture::SetUp();
    Location(1, "幽光林地", 100);
    for (int q = 1; q <= 6; ++q) {
      Item(FirstItem + q, "物" + std::to_string(q), q);
      Data::ItemData::EquipTable row;
      row.Name = "装" + std::to_string(q);
      row.Quality = q;
      Sys::JsReader::EquipTables.Set(FirstEquip + q, row);
    }
    abyss->_nowLayer = 1;
    abyss->_nowLevel = 20;
    abyss->Owner().SetActive(true);
  }
  // Talent 1015 turns every loss into a kept entry, whichever way home is taken. Both branches set
  // the list, so a loop can switch back and forth.
  static void KeepAll(bool on) {
    if (on) Talents({1015});
    else Talents({});
  }
  UI::AbyssEndWindow& End() const { return *abyss->abyssEndWindow; }
  // Being active is not enough: the window counts as open when its canvas group also blocks
  // raycasts.
  bool EndOpen() const {
    auto* group = End().Owner().GetComponent<engine::CanvasGroup>();
    return End().Owner().ActiveSelf() && group && group->blocksRaycasts;
  }
  // A new expedition's bags: one item and one piece of equipment of each quality given.
  void Bags(const std::vector<int>& qualities) {
    // Status 1 marks an expedition still under way. Without this reset the second case of a loop
    // would be refused, since only the first way home counts.
    abyss->_backStatus = 1;
    abyss->_abyssBackpackItem.clear();
    abyss->_abyssBackpackEquip.clear();
    for (int q : qualities) {
      // The item and the piece for a quality are pushed together, so both bags have the same
      // positions and the two drop lists can be compared with one expected list.
      abyss->_abyssBackpackItem.push_back({FirstItem + q, 2});
      Data::ItemData::EquipSave piece;
      piece.ID = FirstEquip + q;
      abyss->_abyssBackpackEquip.push_back(piece);
    }
  }
};

// Per quality 1 to 6: 'K' kept, 'L' lost, '?' a fair pick of its own (kept on draw 0, lost on 600).
struct WayRule {
  const char* name;
  Way way;
  // The value _backStatus must hold afterwards; several ways share -5, so it does not identify the
  // way taken.
  int status;
  // One letter per quality, read at index quality - 1.
  const char* rule;
};

const WayRule kWays[] = {
    {"BackGround", [](UI::Abyss& a) { a.BackGround(); }, -5, "KKKKKK"},
    {"Back", [](UI::Abyss& a) { a.Back(); }, -5, "KKKKKK"},
    {"MandatoryBackGround", [](UI::Abyss& a) { a.MandatoryBackGround(); }, -5, "???KKK"},
    {"Transmit", [](UI::Abyss& a) { a.Transmit(); }, -3, "KKKKKK"},
    {"GetAway", [](UI::Abyss& a) { a.GetAway(); }, -5, "LLLLLK"},
    {"PlayerDead", [](UI::Abyss& a) { a.PlayerDead(); }, -4, "LLL??K"},
};

// Each case has one entry per bag, so the expected drop list is either empty or holds position 0.
// For PlayerDead at quality 4 without the talent, the rule is '?': draw 0 keeps both entries and
// draw 600 loses both.
TEST_F(AbyssWaysTest, EachWayLosesByQualityWithOnePickPerUncertainEntryAndNothingWithTalent1015) {
  for (const WayRule& w : kWays)
    for (int q = 1; q <= 6; ++q)
      for (bool keepAll : {false, true})
        for (int draw : {0, 600}) {
          KeepAll(keepAll);
          Bags({q});
          const char rule = keepAll ? 'K' : w.rule[q - 1];
          draws->script.clear();
          draws->asked.clear();
          // Two draws are scripted because the item and the equipment are picked separately.
          // Certain outcomes get an empty script and must not ask for a draw at all.
          if (rule == '?') draws->script = {draw, draw};
          w.way(*abyss);
          const std::string label = std::string(w.name) + " quality " + std::to_string(q) +
                                    (keepAll ? " with 1015" : "") + " draw " + std::to_string(draw);
          const bool lost = rule == 'L' || (rule == '?' && draw == 600);
          const std::vector<int> expected = lost ? std::vector<int>{0} : std::vector<int>{};
          EXPECT_EQ(abyss->_itemDropList, expected) << label;
          EXPECT_EQ(abyss->_equipDropList, expected) << label;
          EXPECT_EQ(draws->asked.size(), rule == '?' ? 2u : 0u) << label;
          for (const auto& range : draws->asked) EXPECT_EQ(range, (std::pair<int, int>{0, 1000})) << label;
          EXPECT_EQ(abyss->_backStatus, w.status) << label;
          EXPECT_TRUE(EndOpen()) << label;
        }
}

// The bags are empty in all cases, so the line for no loot must be visible. Its wording changes
// for a death without the talent, and the talent also changes the GetAway description.
TEST_F(AbyssWaysTest, EachWaysTextsAndTheLayersCaptionsFillTheEndWindow) {
  const struct {
    Way way;
    bool keepAll;
    const char* desc;
    const char* noHave;
  } cases[] = {
      {[](UI::Abyss& a) { a.BackGround(); }, false, "前方的区域太过危险，先返回小镇了", "没有获得到任何物品"},
      {[](UI::Abyss& a) { a.MandatoryBackGround(); }, false, "前方的区域太过危险，先返回小镇了", "没有获得到任何物品"},
      {[](UI::Abyss& a) { a.Transmit(); }, false, "发现了传送轮盘，可以安全的传送回小镇了", "没有获得到任何物品"},
      {[](UI::Abyss& a) { a.GetAway(); }, false, "前方的区域太过危险，只能舍弃基本上所有的物品，先返回小镇了...", "没有获得到任何物品"},
      {[](UI::Abyss& a) { a.GetAway(); }, true, "前方的区域太过危险，先返回小镇了...", "没有获得到任何物品"},
      {[](UI::Abyss& a) { a.PlayerDead(); }, false, "敌人太过强大,你已经重伤还好有路过的探险队将你救回了小镇",
       "由于重伤昏迷，所有物品均丢失"},
      {[](UI::Abyss& a) { a.PlayerDead(); }, true, "敌人太过强大,你已经重伤还好有路过的探险队将你救回了小镇", "没有获得到任何物品"},
  };
  abyss->goPowerGet = 4;
  for (const auto& c : cases) {
    KeepAll(c.keepAll);
    Bags({});
    c.way(*abyss);
    EXPECT_EQ(End().desc->text, c.desc);
    EXPECT_EQ(End().noHaveMsg->text, c.noHave) << c.desc;
    EXPECT_TRUE(End().noHaveMsg->Owner().ActiveSelf()) << c.desc;
    EXPECT_EQ(End().goPowerText->text, "4");
    EXPECT_EQ(End().levelText->text, "第一层");
    EXPECT_EQ(End().levelName->text, "幽光林地");
    EXPECT_EQ(End().depthText->text, "20/100");
    EXPECT_EQ(End().background->spritePath, "UI/Goods/location/display1");
  }
}

TEST_F(AbyssWaysTest, OnlyTheFirstWayHomeCountsAndAStorysEndingIsRefusedAfterIt) {
  // Death loses quality 1 for certain and keeps quality 6, so position 0 is the one loss and no
  // draw is involved.
  Bags({1, 6});
  abyss->PlayerDead();
  EXPECT_EQ(abyss->_itemDropList, std::vector<int>{0});
  // The story goes on behind the window: another way neither re-rolls nor shortens the days.
  abyss->MandatoryBackGround();
  abyss->BackGround();
  EXPECT_EQ(abyss->_backStatus, -4);
  EXPECT_EQ(abyss->_itemDropList, std::vector<int>{0});
  EXPECT_EQ(End().desc->text, "敌人太过强大,你已经重伤还好有路过的探险队将你救回了小镇");
  EXPECT_TRUE(Logged(engine::LogType::Warning, "不再强制返回"));
  // The refused ending leaves both the screen and the status of the death untouched.
  abyss->EndChange(10100);
  EXPECT_TRUE(abyss->Owner().ActiveSelf());
  EXPECT_EQ(abyss->_backStatus, -4);
  EXPECT_TRUE(Logged(engine::LogType::Warning, "结局10100不再打开"));
}

// The ending closes the screen and leaves status 0, which blocks the later ways home just as a
// finished return does. The quality 1 entry would be lost by either way, so the empty drop list
// shows that no loss was worked out.
TEST_F(AbyssWaysTest, AfterAStorysEndingNoWayHomeOpensTheEndWindow) {
  Bags({1});
  abyss->EndChange(10100);
  EXPECT_FALSE(abyss->Owner().ActiveSelf());
  abyss->GetAway();
  abyss->PlayerDead();
  EXPECT_FALSE(EndOpen());
  EXPECT_TRUE(abyss->_itemDropList.empty());
  EXPECT_EQ(abyss->_backStatus, 0);
}

TEST_F(AbyssWaysTest, AWayHomeDuringAFightStopsItWithoutItsCallbacks) {
  Protagonist(100, 1);
  EnemyRow(201, 1, 50);
  bm->Input();
  Fight({201});
  ASSERT_TRUE(bm->_battleStatus);
  // The bag is filled after the fight has begun, which also sets the status the way home needs.
  Bags({1});
  abyss->BackGround();
  EXPECT_FALSE(bm->_battleStatus);
  // The battle gets time to go on after the stop, so a callback or an end event that was merely
  // delayed would still show up.
  Act(20);
  // The sum is zero only if neither callback ran, as both counters just go up.
  EXPECT_EQ(wins + losses, 0);
  EXPECT_TRUE(log.ends.empty());
  EXPECT_TRUE(draws->asked.empty());
}

TEST_F(AbyssWaysTest, AnIdWithoutRowIsLoggedKeptAndTakenHome) {
  Bags({1});
  // Put in front, the unknown id takes position 0 and moves the quality 1 item to position 1.
  // GetAway loses that item, hence the expected list {1}, while the id without a row has no
  // quality to judge and stays.
  abyss->_abyssBackpackItem.insert(abyss->_abyssBackpackItem.begin(), {9999, 3});
  abyss->GetAway();
  EXPECT_TRUE(Logged(engine::LogType::Error, "物品 9999 不存在"));
  EXPECT_EQ(abyss->_itemDropList, std::vector<int>{1});
  (void)abyss->BackTownFunc();
  // The return goes on in the background after the call, so the loop has to run before the
  // inventory is read.
  e.GetLoop().RunFor(400);
  EXPECT_EQ(Player::ItemList.size(), 1u);
  EXPECT_EQ(Player::ItemList[0]->ID, 9999);
  EXPECT_EQ(Player::ItemList[0]->Quantity, 3);
}

// The kept quality 6 entry sits between two lost ones. Positions refer to the full bag: if 0 were
// taken out first, two entries would remain and position 2 would no longer exist, so the removal
// must not be thrown off by its own shifts.
TEST_F(AbyssWaysTest, TheReturnLeavesExactlyTheEntriesBetweenLostPositions) {
  Bags({2, 6, 3});  // death loses positions 0 and 2 of both bags
  abyss->PlayerDead();
  ASSERT_EQ(abyss->_itemDropList, (std::vector<int>{0, 2}));
  (void)abyss->BackTownFunc();
  e.GetLoop().RunFor(400);
  // An assertion that stops the test guards the index access below when the list is empty.
  ASSERT_EQ(Player::ItemList.size(), 1u);
  EXPECT_EQ(Player::ItemList[0]->ID, FirstItem + 6);
  ASSERT_EQ(Player::EquipList.size(), 1u);
  EXPECT_EQ(Player::EquipList[0]->ID, FirstEquip + 6);
}

}  // namespace
