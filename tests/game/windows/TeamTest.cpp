/*
 * Checks the party window by calling its methods on widgets put together by hand, without the
 * scene builders. Change reads the role table and the partners' favour into a list of characters,
 * and selecting an entry sets the character shown, whose details go to the labels. Organize and
 * GivePartner then act on that character, so a test must show one before calling them. Avatar
 * slots are a window of five onto the list, shifted by an offset. Roles, favour, gifts and team
 * are static data, cleared before and after each test.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"
#include "game/battle/Base.h"
#include "game/data/JsReader.h"
#include "game/events/EventManager.h"
#include "game/events/MsgEvents.h"
#include "game/state/GameSave.h"
#include "game/state/GameSavePartner.h"
#include "game/state/GameSavePlayer.h"
#include "game/windows/Team.h"
#include "game/windows/TeamCharacterAvatar.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using Partner = Data::GameSave::Partner;
using Player = Data::GameSave::Player;

struct Toasts {
  std::vector<std::string> seen;
  void On(const Event::Msg::Push& toast) { seen.push_back(toast.msg); }
};

}  // namespace

// The party window with its five avatar slots, the labels it writes and a role table of the
// protagonist (100) and partners 101 onwards, each partner's tiers one bonus of attack.
class TeamTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Data::GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
    auto& root = canvas.AddChild("Team");
    team = &root.AddComponent<UI::Team>();
    team->organize = &root.AddChild("organize").AddComponent<engine::Button>();
    team->give = &root.AddChild("give").AddComponent<engine::Button>();
    team->leftButton = &root.AddChild("leftButton").AddComponent<engine::Button>();
    team->rightButton = &root.AddChild("rightButton").AddComponent<engine::Button>();
    team->organizeBtnText = &Label(root, "organizeBtnText");
    team->favorText = &Label(root, "favorText");
    team->perText = &Label(root, "perText");
    team->bdText = &Label(root, "bdText");
    for (std::size_t t = 0; t < 3; ++t) team->abilityDescGroup[t] = &Label(root, "ability" + std::to_string(t));
    for (std::size_t i = 0; i < team->avatars.size(); ++i) {
      auto& slot = root.AddChild("avatar" + std::to_string(i));
      auto& avatar = slot.AddComponent<UI::TeamCharacterAvatar>();
      avatar.select = &slot.AddChild("select");
      avatar.organizeStatus = &slot.AddChild("organizeStatus");
      // Both marks start hidden, so one that is seen later was switched on by the window itself.
      avatar.select->SetActive(false);
      avatar.organizeStatus->SetActive(false);
      team->avatars[i] = &avatar;
    }
    EventManager::Register<Event::Msg::Push>(&toasts, &Toasts::On);
    Start();
    Roles(1);
  }
  void TearDown() override {
    Data::GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
    UiFixture::TearDown();
  }

  static engine::TextLabel& Label(engine::GameObject& root, const std::string& name) {
    return root.AddChild(name).AddComponent<engine::TextLabel>();
  }
  // The protagonist and `partners` partners 101, 102, ..., none of them known yet.
  static void Roles(int partners) {
    // The upper bound is included: Roles(3) adds the protagonist and partners 101 to 103.
    for (int id = 100; id <= 100 + partners; ++id) {
      Data::RoleData::Figure row;
      row.Name = "角色" + std::to_string(id);
      row.Character = "冷静坚毅";
      row.Icon = "icon" + std::to_string(id);
      for (double bonus : {0.1, 0.2, 0.3}) row.Buff.push_back({{Battle::BattleAttr::AP, bonus}});
      Sys::JsReader::RoleFigureList.Set(id, row);
    }
  }
  static void Gift(int id, int value, int quality = 1, int more = 0) {
    Data::ItemData::GiftTable row;
    row.Name = "礼物" + std::to_string(id);
    row.Quality = quality;
    row.Value = value;
    if (more) row.MoreValue.Set(101, more);
    Sys::JsReader::GiftTables.Set(id, row);
  }
  // Stacks are not merged, so calling this twice with one id leaves two entries in the list.
  static void Stack(int id, int quantity) {
    auto stack = std::make_shared<Data::ItemData::GiftSave>();
    stack->ID = id;
    stack->Quantity = quantity;
    Player::GiftList.push_back(stack);
  }
  // Shows the character with that role id.
  void Show(int id) {
    team->Change();
    for (std::size_t i = 0; i < team->figureTable.size(); ++i)
      if (team->figureTable[i] == id) team->Select(static_cast<int>(i));
    ASSERT_EQ(team->nowDisplayFigure, id);
  }
  // Takes a slot, not a role id; the two are 100 apart while the strip is not scrolled and the
  // partners are listed without gaps.
  bool Marked(std::size_t slot) const { return team->avatars[slot]->organizeStatus->ActiveSelf(); }

  UI::Team* team = nullptr;
  Toasts toasts;
};

TEST_F(TeamTest, OnlyPartnersAtFavourOneHundredAreListedAndTheProtagonistHasNoPartnerButtons) {
  Sys::JsReader::RoleFigureList.Clear();
  Roles(3);
  Partner::SetPartner(101, 99);
  Partner::SetPartner(103, 100);
  team->Change();
  // Partner 101 is one point short and 102 has no favour set, so 103 moves up to index 1.
  EXPECT_EQ(team->figureTable, (std::vector<int>{100, 103}));
  EXPECT_EQ(team->nowDisplayFigure, 100);
  EXPECT_FALSE(team->organize->Owner().ActiveSelf());
  EXPECT_FALSE(team->give->Owner().ActiveSelf());
  EXPECT_TRUE(team->avatars[1]->Owner().ActiveSelf());
  EXPECT_FALSE(team->avatars[2]->Owner().ActiveSelf());

  team->SelectAvatar(1);
  EXPECT_TRUE(team->organize->Owner().ActiveSelf());
  EXPECT_EQ(team->perText->text, "性格:冷静坚毅");
  EXPECT_EQ(team->favorText->text, "好感度:100/900");
  EXPECT_TRUE(team->avatars[1]->select->ActiveSelf());
  EXPECT_FALSE(team->avatars[0]->select->ActiveSelf());
}

TEST_F(TeamTest, FavourTiersShowTheirBonusFromTheirThreshold) {
  const std::string attack = *Battle::Base::AttrName.Find(Battle::BattleAttr::AP);
  const std::string later[] = {"好感度达到200时获得特殊能力", "好感度达到500时获得特殊能力",
                               "好感度达到900时获得特殊能力"};
  const std::string reached[] = {attack + " 增加 10%", attack + " 增加 20%", attack + " 增加 30%"};
  struct Case {
    int favour;
    int tiersReached;
  };
  // The values sit on both sides of the thresholds at 200 and 500: 199 reaches no tier and 200 the
  // first, 499 still has one and 500 has two.
  for (const Case c : {Case{199, 0}, Case{200, 1}, Case{499, 1}, Case{500, 2}, Case{900, 3}}) {
    Partner::SetPartner(101, c.favour);
    Show(101);
    for (int t = 0; t < 3; ++t)
      EXPECT_EQ(team->abilityDescGroup[static_cast<std::size_t>(t)]->text, t < c.tiersReached ? reached[t] : later[t])
          << "favour " << c.favour << " tier " << t;
  }
}

TEST_F(TeamTest, AttrAppendJoinsSignedPercentagesInMapOrder) {
  const auto& names = Battle::Base::AttrName;
  // A loss changes the word and also keeps its minus sign, so -0.05 reads as a decrease of -5%.
  // The comma stands between entries, with none at the end.
  EXPECT_EQ(UI::Team::AttrAppend({{Battle::BattleAttr::AP, 0.1}, {Battle::BattleAttr::DF, -0.05}}),
            *names.Find(Battle::BattleAttr::AP) + " 增加 10%," + *names.Find(Battle::BattleAttr::DF) + " 减少 -5%");
  EXPECT_EQ(UI::Team::AttrAppend({}), "");
}

TEST_F(TeamTest, OrganizeAdmitsUpToTheTeamSizeAndTogglesTheMarkAndText) {
  struct Case {
    bool secondMember;
    std::vector<bool> admitted;  // partners 101, 102, 103 in turn
    std::string toast;
  };
  const Case cases[] = {{false, {true, false, false}, "队伍已满(最多能带一个伙伴)!"},
                        {true, {true, true, false}, "队伍已满(最多能带两个伙伴)!"}};
  for (const Case& c : cases) {
    // Without this the members and the talent of the first case would carry over and take places
    // in the second.
    Data::GameSave::ClearForTests();
    Sys::JsReader::RoleFigureList.Clear();
    Roles(3);
    toasts.seen.clear();
    if (c.secondMember) Player::SetTalent({{Partner::SecondMemberTalent, true}});
    for (int id = 101; id <= 103; ++id) Partner::SetPartner(id, 100);
    for (int id = 101; id <= 103; ++id) {
      Show(id);
      team->Organize();
      const bool in = c.admitted[static_cast<std::size_t>(id - 101)];
      EXPECT_EQ(Partner::FigureInTheTeam(id), in) << id;
      EXPECT_EQ(team->organizeBtnText->text, in ? "撤销组队" : "组队") << id;
      // Four characters fit in the five slots, so with no scrolling partner 101 stands in slot 1.
      EXPECT_EQ(Marked(static_cast<std::size_t>(id - 100)), in) << id;
    }
    // One toast is due per refusal: two when the team takes a single partner, one when it takes
    // two.
    const auto refused = static_cast<std::size_t>(std::count(c.admitted.begin(), c.admitted.end(), false));
    EXPECT_EQ(toasts.seen, std::vector<std::string>(refused, c.toast));
  }
  Show(101);
  team->Organize();  // a member leaves
  EXPECT_FALSE(Partner::FigureInTheTeam(101));
  EXPECT_EQ(team->organizeBtnText->text, "组队");
  EXPECT_FALSE(Marked(1));
}

TEST_F(TeamTest, AStripOfEightScrollsThreeTimesAndSlotsAddressTheOffsetCharacter) {
  Sys::JsReader::RoleFigureList.Clear();
  Roles(7);
  for (int id = 101; id <= 107; ++id) Partner::SetPartner(id, 100);
  team->Change();
  ASSERT_EQ(team->figureTable.size(), 8u);
  EXPECT_FALSE(team->leftButton->interactable);
  // Eight characters less five slots leave three steps to the right, after which the right button
  // goes dead.
  for (int offset = 0; offset < 3; ++offset) {
    EXPECT_TRUE(team->rightButton->interactable) << offset;
    team->OffsetRight();
  }
  EXPECT_EQ(team->avatarsOffset, 3);
  EXPECT_FALSE(team->rightButton->interactable);
  EXPECT_TRUE(team->leftButton->interactable);
  team->SelectAvatar(0);
  // Slot 0 plus the offset of 3 is index 3, and index 0 is the protagonist, so the character is
  // 103.
  EXPECT_EQ(team->nowSelectIndex, 3);
  EXPECT_EQ(team->nowDisplayFigure, 103);
  EXPECT_TRUE(team->avatars[0]->select->ActiveSelf());

  // The eighth character shown, then scrolled off the strip: joining marks no slot.
  team->SelectAvatar(4);
  for (int i = 0; i < 3; ++i) team->OffsetLeft();
  EXPECT_EQ(team->avatarsOffset, 0);
  team->Organize();
  EXPECT_TRUE(Partner::FigureInTheTeam(107));
  for (std::size_t slot = 0; slot < team->avatars.size(); ++slot) EXPECT_FALSE(Marked(slot)) << slot;
}

TEST_F(TeamTest, AGiftStackIsGivenWholeCappedAndRemoved) {
  struct Case {
    // The gain is value plus the partner's own extra, times the quantity, and the total stops at
    // 900. So 100 with 20 and 10 for three gifts is 190, while 850 with 50 for two would be 950
    // and becomes 900. The largest case would gain 32 billion, which needs a wider type than int
    // before the cap.
    int start, value, more, quantity, expected;
  };
  // A saved stack of two billion gifts gains more favour than an int holds: capped, not overflowed.
  for (const Case c : {Case{850, 50, 0, 2, 900}, Case{100, 20, 10, 3, 190}, Case{150, 7, 0, 1, 157},
                       Case{100, 8, 8, 2'000'000'000, 900}}) {
    // Removes the stack of five that the case before left behind.
    Player::GiftList.clear();
    Partner::SetPartner(101, c.start);
    Gift(801, c.value, 1, c.more);
    Stack(801, c.quantity);
    Stack(801, 5);  // only the first stack of the id is given
    Show(101);
    team->GivePartner({801});
    For(600);
    EXPECT_EQ(Partner::GetPartner(101), c.expected) << c.start;
    ASSERT_EQ(Player::GiftList.size(), 1u);
    // The quantity of five shows that the stack left over is the second one.
    EXPECT_EQ(Player::GiftList[0]->Quantity, 5);
    EXPECT_EQ(team->favorText->text, "好感度:" + std::to_string(c.expected) + "/900");
  }
}

TEST_F(TeamTest, OnlyQualitySixGiftsLeaveNothingToGive) {
  Gift(801, 10, 6);
  Gift(802, 10, 5);
  Stack(801, 1);
  // Quality 6 cannot be given, so a list holding nothing else counts as empty and the picker stays
  // shut with a toast. One stack of quality 5 is enough to open it.
  EXPECT_FALSE(team->OpenGiveWindow());
  ASSERT_EQ(toasts.seen.size(), 1u);
  EXPECT_EQ(toasts.seen[0], "背包中没有礼物可赠送!");
  Stack(802, 1);
  EXPECT_TRUE(team->OpenGiveWindow());
  EXPECT_EQ(toasts.seen.size(), 1u);
}
