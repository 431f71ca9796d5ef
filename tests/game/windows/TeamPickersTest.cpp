/*
 * Checks the gift and equipment pickers that open from the party window, and its talent cards. The
 * player's lists supply the picker's cards, and a choice goes through the party window to partner
 * 101, whose favour or slots change while the lists shrink or grow. The fixture connects the
 * windows, fills the role table and selects the partner before a test begins. Opening a picker or
 * changing equipment is followed by a stretch of simulated time, and the results are read after
 * it.
 */
#include <memory>
#include <string>

#include "game/data/JsReader.h"
#include "game/scene/MsgDialogBuilder.h"
#include "game/scene/TalentInfoWindowBuilder.h"
#include "game/scene/TeamBuilder.h"
#include "game/state/GameSavePartner.h"
#include "game/windows/OfficeCard.h"
#include "tests/game/windows/ItemWindowFixture.h"

namespace {
using Partner = Data::GameSave::Partner;
}

// The party window and its two pickers as the scene builds them, beside the inventory's popups,
// showing partner 101 (favour 150) of a role table of the protagonist and that partner.
class TeamPickersTest : public ItemWindowFixture {
 protected:
  void SetUp() override {
    ItemWindowFixture::SetUp();
    TeamBuilder::Wire(windows, {popups, busy, toast, talentInfo});
    // Rows and favour must be in place before Change, which builds the list of characters from
    // them. The protagonist comes first, so Select(1) lands on partner 101.
    for (int id : {100, 101}) {
      Data::RoleData::Figure row;
      row.Name = "角色" + std::to_string(id);
      row.Buff.resize(3);
      Sys::JsReader::RoleFigureList.Set(id, row);
    }
    Partner::SetPartner(101, 150);
    team.Change();
    team.Select(1);
  }
  UI::MsgDialog& toast = MsgDialogBuilder::Build(canvas);
  UI::TalentInfoWindow& talentInfo = TalentInfoWindowBuilder::Build(canvas);
  void Gift(int id, int quality, int value, int quantity) {
    StackRow(Sys::JsReader::GiftTables, id, "礼物" + std::to_string(id), quality);
    Sys::JsReader::GiftTables.At(id).Value = value;
    auto stack = std::make_shared<Data::ItemData::GiftSave>();
    stack->ID = id;
    stack->Quantity = quantity;
    Player::GiftList.push_back(stack);
  }
  // Nothing is checked here, so a test must first make sure that the picker holds a card at this
  // place.
  UI::OfficeCard& Offer(std::size_t i) const {
    return *windows.give.itemList->Child(i)->GetComponent<UI::OfficeCard>();
  }
  Data::EquipClass& Slots() const { return *Partner::GetFigureEquipClass(101); }

  // Declared before team, which is a reference into it.
  TeamBuilder::Windows windows = TeamBuilder::Build(canvas);
  UI::Team& team = windows.team;
};

TEST_F(TeamPickersTest, TheGiftPickerLeavesOutQualitySixAndGivesTheTickedStacksWhole) {
  Gift(801, 2, 10, 3);
  Gift(802, 6, 99, 1);
  Gift(803, 1, 5, 2);
  ASSERT_TRUE(team.OpenGiveWindow());
  For(400);
  ASSERT_EQ(windows.give.itemList->ChildCount(), 2u);
  EXPECT_EQ(Offer(0).ID, 801);
  EXPECT_EQ(Offer(0).ItemQuantityText->text, "3");
  EXPECT_EQ(Offer(1).ID, 803);
  EXPECT_EQ(Offer(1).Price, 0);  // no gold row for the quality

  Offer(0).Btn->Click();
  Offer(1).Btn->Click();
  Offer(1).Btn->Click();  // ticked off again
  EXPECT_TRUE(Offer(0).isSelectImage->ActiveSelf());
  EXPECT_FALSE(Offer(1).isSelectImage->ActiveSelf());
  EXPECT_EQ(windows.give.Chosen(), std::vector<int>{801});

  windows.give.ok->Click();
  For(600);
  // Three gifts worth 10 each raise the favour from 150 to 180.
  EXPECT_EQ(Partner::GetPartner(101), 180);
  ASSERT_EQ(Player::GiftList.size(), 2u);
  EXPECT_EQ(Player::GiftList[0]->ID, 802);
  EXPECT_EQ(team.favorText->text, "好感度:180/900");
  EXPECT_FALSE(TakesInput(windows.give.Owner()));
  EXPECT_FALSE(busy.IsOpen());
}

TEST_F(TeamPickersTest, ThePartnerWearsAPieceFromTheListOnlyWhenItsSlotTakesIt) {
  EquipRow(501, "剑1", 2, 10);
  EquipRow(502, "剑2", 2, 10);
  EquipRow(601, "头盔", 2, 11);
  EquipRow(602, "护符", 2, 99);
  Player::EquipList.push_back(Piece(601));
  Player::EquipList.push_back(Piece(501));
  Player::EquipList.push_back(Piece(602));
  Player::EquipList.push_back(Piece(502));

  // The weapon picker lists only weapons, each card knowing its entry's own position.
  team.OpenEquipInfo(10);
  For(600);
  ASSERT_EQ(windows.equip.itemList->ChildCount(), 2u);
  const auto& first = *windows.equip.itemList->Child(0)->GetComponent<UI::BackpackCard>();
  EXPECT_EQ(first.Index, 1);
  EXPECT_EQ(windows.equip.itemList->Child(1)->GetComponent<UI::BackpackCard>()->Index, 3);
  EXPECT_FALSE(windows.equip.tip->ActiveSelf());

  // The argument is a position in the player's whole list, not in the picker. Position 1 is 501,
  // and wearing it leaves 601, 602, 502.
  team.WearEquip(1);
  For(200);
  EXPECT_EQ(Slots().当前槽位装备(EnumGroup::Equip::武器)->ID, 501);
  ASSERT_EQ(Player::EquipList.size(), 3u);
  // Position 2 now means 502, because the list closed up after the first piece left.
  team.WearEquip(2);  // 剑2 replaces 剑1, which goes back to the end
  For(200);
  EXPECT_EQ(Slots().当前槽位装备(EnumGroup::Equip::武器)->ID, 502);
  ASSERT_EQ(Player::EquipList.size(), 3u);
  EXPECT_EQ(Player::EquipList.back()->ID, 501);

  team.WearEquip(1);  // 602 fits no slot: it stays in the list
  For(200);
  EXPECT_EQ(Player::EquipList.size(), 3u);
  EXPECT_EQ(Player::EquipList[1]->ID, 602);

  // TakeOffEquip has no argument; the slot to empty is the one named here.
  team.nowSelectType = EnumGroup::Equip::武器;
  team.TakeOffEquip();
  For(300);
  EXPECT_EQ(Slots().当前槽位装备(EnumGroup::Equip::武器), nullptr);
  EXPECT_EQ(Player::EquipList.back()->ID, 502);
  EXPECT_EQ(Player::Equip.当前槽位装备(EnumGroup::Equip::武器), nullptr);  // the protagonist's untouched

  // The list does hold 602, but its type is 99 and not 13, so the picker finds nothing to show.
  team.OpenEquipInfo(13);  // no accessory: the hint
  For(600);
  EXPECT_TRUE(windows.equip.tip->ActiveSelf());
  EXPECT_FALSE(busy.IsOpen());
}

TEST_F(TeamPickersTest, AWornPieceOpensItsPopupWhoseReplaceOpensThePickerOfItsSlot) {
  EquipRow(501, "剑1", 2, 10);
  Data::EquipClass::Piece none;
  // The piece goes straight into the slot and the player's list stays empty, which is why the
  // picker opened at the end has nothing to offer.
  Slots().装备(EnumGroup::Equip::武器, Piece(501), none);
  team.OpenEquipInfo(0);  // nothing
  EXPECT_EQ(team.nowSelectType, EnumGroup::Equip::Nil);
  // A filled slot leads to the piece's popup first, whereas an empty one opens the picker at once.
  team.OpenEquipInfo(10);
  EXPECT_EQ(popups.equipConfirm.buttonText->text, "替换");
  EXPECT_TRUE(popups.equipConfirm.takeButton->Owner().ActiveSelf());
  popups.equipConfirm.button->Click();
  For(600);
  EXPECT_TRUE(TakesInput(windows.equip.Owner()));
  EXPECT_TRUE(windows.equip.tip->ActiveSelf());  // the list holds no other weapon
}

TEST_F(TeamPickersTest, TheTalentCardsShowTheActiveTalentsThatHaveRows) {
  for (int id : {1001, 1003}) {
    Data::TalentData::Table row;
    row.Name = "天赋" + std::to_string(id);
    row.Quality = 2;
    Sys::JsReader::TalentTableList.Set(id, row);
  }
  // 1002 is not active; 1004 has no row.
  Player::SetTalent({{1001, true}, {1002, false}, {1004, true}, {1003, true}});
  team.RefTalent();
  EXPECT_TRUE(team.one->Owner().ActiveSelf());
  EXPECT_EQ(team.one->nameText->text, "天赋1001");
  // The cards fill up without gaps: 1003 takes the second card although two talents were passed
  // over, and the third card is hidden.
  EXPECT_TRUE(team.two->Owner().ActiveSelf());
  EXPECT_EQ(team.two->nameText->text, "天赋1003");
  EXPECT_FALSE(team.three->Owner().ActiveSelf());
}
