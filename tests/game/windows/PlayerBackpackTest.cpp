// The inventory window: its tabs and reused cards, the popups its cards open, its opening and
// closing under the busy overlay, and the uncalled wearing and taking off.
#include "game/windows/PlayerBackpack.h"

#include "game/scene/UiParts.h"
#include "game/windows/PlayerEquipSlot.h"

#include "tests/game/windows/ItemWindowFixture.h"

namespace {

// Rebuilds the tables before each test but leaves the save lists to the test, which fills them
// through Equipment and Stack before it makes the window show a tab.
class PlayerBackpackTest : public ItemWindowFixture {
 protected:
  void SetUp() override {
    ItemWindowFixture::SetUp();
    // Ids 501 to 512 get qualities 1 to 6 in turn, since 1 + id % 6 stays in that range: 503 gets
    // 4, 505 gets 6 and 506 starts again at 1. A test that expects a frame picture depends on
    // this.
    for (int id = 1; id <= 12; ++id) EquipRow(500 + id, "剑" + std::to_string(id), 1 + id % 6);
    StackRow(Sys::JsReader::ItemTables, 3101, "荧光苔", 2);
    StackRow(Sys::JsReader::ItemTables, 3102, "兽骨");
    StackRow(Sys::JsReader::ItemTables, 3103, "铁矿", 3);
    StackRow(Sys::JsReader::GiftTables, 301, "花束", 2);
    StackRow(Sys::JsReader::FoodTables, 401, "烤肉");
  }
  void Equipment(int n) {
    // The second argument is the piece's stars, 0 to 6. The piece for id n lands at list position
    // n - 1, so position 11 holds 512.
    for (int id = 1; id <= n; ++id) Player::EquipList.push_back(Piece(500 + id, id % 7));
  }
  // Takes the item, gift or food list alike: the entry type is read off the list's shared_ptr
  // element, and the entry is built from id and quantity in that order.
  static void Stack(auto& list, int id, int quantity) {
    using Entry = typename std::decay_t<decltype(list)>::value_type::element_type;
    list.push_back(std::make_shared<Entry>(Entry{id, quantity}));
  }
  // Cards() also counts the hidden surplus cards, so tests that ask how many entries are shown
  // must use this count instead.
  std::size_t UsableCards() const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < Cards(); ++i) n += Usable(Card(i)) ? 1 : 0;
    return n;
  }
};

TEST_F(PlayerBackpackTest, ATabSwitchReusesTheCardsAndHidesTheSurplus) {
  Equipment(12);
  Stack(Player::ItemList, 3101, 5);
  Stack(Player::ItemList, 3102, 1);
  Stack(Player::ItemList, 3103, 9);
  backpack.Init();
  // No time is run between Init and this check, so the cards have to exist as soon as Init
  // returns. ASSERT stops the test here, because the lines below index into the cards.
  ASSERT_EQ(Cards(), 12u);
  // The address is kept to tell reuse from rebuilding: a card destroyed and made anew could leave
  // the same count of 12.
  engine::GameObject* first = &Card(0).Owner();
  backpack.SwitchButton(1);
  EXPECT_EQ(Cards(), 12u);
  EXPECT_EQ(&Card(0).Owner(), first);
  EXPECT_EQ(UsableCards(), 3u);
  // Three stacks take cards 0 to 2, so the nine from 3 on are left over from the equipment tab.
  for (std::size_t i = 3; i < 12; ++i) EXPECT_TRUE(Hidden(Card(i))) << i;
  EXPECT_EQ(Card(2).ItemNameText->text, "铁矿");
  EXPECT_TRUE(Card(2).IsItem);
  EXPECT_EQ(Card(2).Quantity, 9);
  EXPECT_EQ(Card(2).icon->itemQuantityText->text, "9");
  EXPECT_EQ(Card(2).icon->itemImage->spritePath, "UI/Goods/guwu/icon3103");
  EXPECT_EQ(backpack.ShownTab(), 1);
  EXPECT_TRUE(backpack.filterButton2->active->ActiveSelf());
  EXPECT_FALSE(backpack.filterButton1->active->ActiveSelf());

  backpack.SwitchButton(0);
  EXPECT_EQ(Cards(), 12u);
  EXPECT_EQ(UsableCards(), 12u);
  // Card 11 was hidden on the item tab, so this checks that a surplus card comes back with its own
  // entry and not merely as visible.
  EXPECT_EQ(Card(11).ItemNameText->text, "剑12");
  EXPECT_FALSE(Card(11).IsItem);
  EXPECT_EQ(Card(11).Index, 11);
  EXPECT_FALSE(Card(11).icon->itemQuantityText->Owner().ActiveSelf());

  // An empty tab shows no card.
  backpack.SwitchButton(3);
  EXPECT_EQ(UsableCards(), 0u);
  EXPECT_FALSE(backpack.Filling());
}

TEST_F(PlayerBackpackTest, ARowlessEntryGetsNoCardAndLaterCardsAddressTheirOwnEntry) {
  Stack(Player::ItemList, 3101, 5);
  Stack(Player::ItemList, 9999, 2);  // no table row
  Stack(Player::ItemList, 3103, 9);
  backpack.SwitchButton(1);
  ASSERT_EQ(UsableCards(), 2u);
  // Cards are packed without gaps while Index keeps the position in the save list. With entries
  // 3101, 9999 and 3103, card 1 has Index 2; using the card's own position would open the entry
  // 9999.
  EXPECT_EQ(Card(0).Index, 0);
  EXPECT_EQ(Card(1).Index, 2);
  EXPECT_EQ(Card(1).ID, 3103);
  EXPECT_TRUE(sink->Contains(engine::LogType::Error, "9999"));
  EXPECT_EQ(Player::ItemList.size(), 3u);  // kept in the save

  // A quality without a frame: logged with the id, no card, the tab usable.
  EquipRow(777, "怪剑", 9);
  Player::EquipList.push_back(Piece(501));
  Player::EquipList.push_back(Piece(777));
  Player::EquipList.push_back(Piece(502));
  backpack.SwitchButton(0);
  EXPECT_EQ(UsableCards(), 2u);
  EXPECT_EQ(Card(1).Index, 2);
  EXPECT_EQ(Card(1).ID, 502);
  EXPECT_TRUE(sink->Contains(engine::LogType::Error, "777"));
  EXPECT_FALSE(backpack.Filling());
  // Going back after the logged error shows that the failed entry did not leave the window stuck
  // on the equipment tab. It also refills card 1, which held piece 502 a moment ago.
  backpack.SwitchButton(1);
  EXPECT_EQ(backpack.ShownTab(), 1);

  // The card opens its own entry.
  Card(1).iButton->Click();
  EXPECT_EQ(backpack.playerBackpackCheck->itemNameText->text, "铁矿");
  EXPECT_EQ(backpack.playerBackpackCheck->icon->itemQuantityText->text, "9");
  EXPECT_EQ(backpack.playerBackpackCheck->buttonText->text, "关闭");
  EXPECT_TRUE(TakesInput(backpack.playerBackpackCheck->Owner()));
  backpack.playerBackpackCheck->button->Click();
  EXPECT_FALSE(TakesInput(backpack.playerBackpackCheck->Owner()));
}

TEST_F(PlayerBackpackTest, CardsOpenTheirKindsPopup) {
  Equipment(2);
  // The popup has to read the piece's own attributes, so one is given a value that the expected
  // text can name.
  Player::EquipList[1]->Attr = {{Battle::BattleAttr::AP, 4}};
  Stack(Player::GiftList, 301, 2);
  Stack(Player::FoodList, 401, 4);
  backpack.SwitchButton(0);
  Card(1).iButton->Click();
  UI::PlayerEquipConfirm& equip = *backpack.playerBackpackEquipCheck;
  EXPECT_EQ(equip.nameText->text, "剑2");
  EXPECT_EQ(equip.leftAttrText->text, "<color=green>攻击力 +4</color>\r\n");
  EXPECT_EQ(equip.buttonText->text, "确定");
  EXPECT_FALSE(equip.takeButton->Owner().ActiveSelf());
  EXPECT_TRUE(TakesInput(equip.Owner()));

  backpack.SwitchButton(2);
  Card(0).icon->button->Click();  // the icon's press is the card's
  EXPECT_EQ(backpack.playerMoreConfirmCheck->nameText->text, "花束");
  EXPECT_EQ(backpack.playerMoreConfirmCheck->buttonText->text, "确定");

  backpack.SwitchButton(3);
  Card(0).iButton->Click();
  EXPECT_EQ(backpack.playerBackpackCheck->itemNameText->text, "烤肉");
  EXPECT_EQ(backpack.playerBackpackCheck->icon->itemImage->spritePath, "UI/Goods/foods/icon401");

  backpack.OpenItemInfo(nullptr, nullptr, nullptr, 0);  // nothing given: nothing happens
  // The list holds two pieces, so position 7 is out of range. It must end in an error that names
  // the position, not in a read past the end.
  backpack.OpenEquipInfo(7);
  EXPECT_TRUE(sink->Contains(engine::LogType::Error, "第 7 项"));
}

TEST_F(PlayerBackpackTest, OpeningShowsTheEquipmentTabAtTheTopAndClosingDestroysTheCards) {
  Equipment(3);
  Stack(Player::FoodList, 401, 4);
  backpack.Open();
  EXPECT_TRUE(busy.IsOpen());
  For(10);
  backpack.SwitchButton(3);
  // Moves the list away from the top, and the line before leaves tab 0, so that the checks after
  // the second opening can only pass if Open resets both.
  backpack.itemScrollRect->SetNormalizedPosition({0, 0.2f});
  backpack.Close();
  For(200);
  EXPECT_EQ(Cards(), 0u);
  EXPECT_FALSE(TakesInput(backpack.Owner()));
  EXPECT_FALSE(TakesInput(*backpack.overLayer));

  backpack.Open();
  For(120);
  EXPECT_TRUE(sink->Contains(engine::LogType::Log, "[PlayerBackpack] 背包初始化/开启"));
  EXPECT_EQ(backpack.ShownTab(), 0);
  EXPECT_EQ(backpack.itemScrollRect->NormalizedPosition().y, 1);
  EXPECT_EQ(UsableCards(), 3u);
  EXPECT_TRUE(TakesInput(backpack.Owner()));
  // "Out" is the state of the window while it is open and takes input, whatever the word suggests.
  EXPECT_EQ(State(backpack.Owner()), "Out");
  For(400);
  EXPECT_FALSE(busy.IsOpen());
  // Holds are counted, so zero after two openings and a closing means that each hold taken was
  // given back.
  EXPECT_EQ(busy.Holds(), 0u);
}

TEST_F(PlayerBackpackTest, OpeningWithoutTheCardTemplateReleasesTheLockAndTheOverlay) {
  Equipment(1);
  const auto other = std::filesystem::temp_directory_path() / "item-windows-empty";
  {
    engine::Assets bare{other};  // a content without the inventory's templates
    backpack.Open();
    // The time has to run inside this block, while the bare content is in place, so that the
    // opening meets the missing template.
    For(500);
  }
  EXPECT_TRUE(sink->Contains(engine::LogType::Error, "BackpackCard"));
  EXPECT_FALSE(backpack.Filling());
  EXPECT_FALSE(busy.IsOpen());
  Stack(Player::FoodList, 401, 1);
  // The fixture's content is back once the block has ended. A lock left over from the failed
  // opening would keep this tab from getting its card.
  backpack.SwitchButton(3);
  EXPECT_EQ(UsableCards(), 1u);
}

TEST_F(PlayerBackpackTest, WearingPutsTheEntryOnOnlyWhenItsSlotTookIt) {
  EquipRow(601, "头盔", 2, 11);
  EquipRow(602, "护符", 2, 99);
  Equipment(2);
  Player::EquipList.push_back(Piece(601));
  Player::EquipList.push_back(Piece(602));
  // Piece 512 goes straight into the weapon slot and never into EquipList, which holds 501, 502,
  // 601 and 602 at this point.
  auto worn = Piece(512);
  Data::EquipClass::Piece none;
  Player::Equip.装备(EnumGroup::Equip::武器, worn, none);
  backpack.SwitchButton(0);

  backpack.WearEquip(0);  // 剑1 into the weapon slot, 剑12 back to the end
  For(150);
  EXPECT_EQ(Player::Equip.当前槽位装备(EnumGroup::Equip::武器)->ID, 501);
  ASSERT_EQ(Player::EquipList.size(), 4u);
  // Taking 501 out moves the others up and the replaced piece is appended: 502, 601, 602, 512. The
  // size stays 4, and position 2 used below is now 602.
  EXPECT_EQ(Player::EquipList[0]->ID, 502);
  // Compares pointers, so the very object that was worn has to return, not a copy with the same
  // id.
  EXPECT_EQ(Player::EquipList[3], worn);
  EXPECT_EQ(Card(3).ItemNameText->text, "剑12");

  backpack.WearEquip(2);  // 602 has no slot: nothing changes, a warning names it
  For(150);
  EXPECT_EQ(Player::EquipList.size(), 4u);
  EXPECT_TRUE(sink->Contains(engine::LogType::Warning, "602"));

  // The argument picks the slot and is no list position, as the list has only four entries. 501
  // leaves the weapon slot for the end of the list, which makes five cards.
  backpack.TakeOffEquip(10);
  For(150);
  EXPECT_EQ(Player::Equip.当前槽位装备(EnumGroup::Equip::武器), nullptr);
  EXPECT_EQ(Player::EquipList.back()->ID, 501);
  EXPECT_EQ(UsableCards(), 5u);
  For(400);
  EXPECT_FALSE(busy.IsOpen());
}

TEST_F(PlayerBackpackTest, TheTipShowsAndHides) {
  backpack.OpenTip();
  EXPECT_TRUE(backpack.tip->ActiveSelf());
  EXPECT_TRUE(TakesInput(*backpack.tipBackground));
  // The background carries a button of its own, so a press beside the tip closes it, and the
  // background must go as well or it would keep taking input.
  backpack.tipBackground->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(backpack.tip->ActiveSelf());
  EXPECT_FALSE(backpack.tipBackground->ActiveSelf());
}

TEST_F(PlayerBackpackTest, AWornSlotIconShowsThePieceAndItsFrameOrNothing) {
  // The slot is put together by hand, so both pictures have to be assigned before IsHave uses
  // them.
  auto& slot = canvas.AddChild("slot").AddComponent<UI::PlayerEquipSlot>();
  slot.itemImage = &UiParts::Picture(slot.Owner(), "itemImage", "", {0, 0, 10, 10}, {1, 1, 1, 1});
  slot.itemBackgroundImage = &UiParts::Picture(slot.Owner(), "itemBackgroundImage", "", {0, 0, 10, 10}, {1, 1, 1, 1});
  slot.IsHave(Piece(503));
  EXPECT_TRUE(slot.itemImage->Owner().ActiveSelf());
  EXPECT_EQ(slot.itemImage->spritePath, "UI/Goods/equip/weapon_503");
  // Piece 503 has quality 4 from SetUp's rows (1 + 3 % 6), hence this frame.
  EXPECT_EQ(slot.itemBackgroundImage->spritePath, "UI/Quality/4");
  // No piece at all and an id without a table row must look the same. The first of them runs with
  // 503 still shown, so it also checks that the old pictures are hidden.
  for (const auto& piece : {std::shared_ptr<Data::ItemData::EquipSave>{}, Piece(4242)}) {
    slot.IsHave(piece);
    EXPECT_FALSE(slot.itemImage->Owner().ActiveSelf());
    EXPECT_FALSE(slot.itemBackgroundImage->Owner().ActiveSelf());
  }
}

}  // namespace
