// The smithy's quantity picker: its texts, the count it offers, and the hand-over to the smithy.
#include <string>

#include "tests/game/windows/RefiningFixture.h"

namespace {

class ItemSelectWindowTest : public RefiningFixture {
 protected:
  std::string Quantity() const { return picker.icon->ItemQuantityText->text; }
  bool Ok() const { return picker.okButton->interactable; }
  // Finds the button by the name of its object under the picker and clicks it, so the tests go
  // through the wired listeners and depend on those names.
  void Press(const char* name, int times) {
    auto* button = picker.Owner().FindChild(name)->GetComponent<engine::Button>();
    for (int i = 0; i < times; ++i) button->Click();
  }
};

// The leading percentage already includes the chosen pieces: 40 plus 5 times 10 of 100 is 90%, of
// which the green part is 50%. The fraction is cut and not rounded, and 0.29 is slightly too small
// in binary, so 29 of 100 reads 28%. A need of 0 counts as full, which avoids dividing by it.
TEST_F(ItemSelectWindowTest, TheTextsShowTheProgressWithAndWithoutTheChosenPieces) {
  struct Case {
    int have, per, need, stack, adds;
    std::string text, quantity;
    float slider;
    bool ok;
  };
  const Case cases[] = {
      {40, 10, 100, 20, 5, "90%<color=green>(+50%)", "20(<color=red>-5</color>)", 0.9f, true},
      {90, 10, 100, 20, 2, "110%<color=green>(+20%)", "20(<color=red>-2</color>)", 1, true},  // the slider stops at 1
      {40, 10, 100, 20, 0, "40%", "20", 0.4f, false},
      {29, 1, 100, 3, 0, "28%", "3", 0.29f, false},
      {0, 5, 0, 3, 1, "100%<color=green>(+0%)", "3(<color=red>-1</color>)", 1, true},
  };
  for (const Case& c : cases) {
    picker.Set(0, kMaterial, c.have, c.per, c.need, c.stack);
    Press("add", c.adds);
    EXPECT_EQ(picker.refiningText->text, c.text) << c.have << " + " << c.adds << " x " << c.per;
    EXPECT_EQ(Quantity(), c.quantity);
    EXPECT_FLOAT_EQ(picker.refiningValue->Value(), c.slider);
    EXPECT_EQ(Ok(), c.ok);
  }
}

// The count is rounded up so that the star is reached: 65 missing at 7 each is 9.3 and so 10, or 5
// if the stack has no more. A piece worth 0, or a need already met, gives 0.
TEST_F(ItemSelectWindowTest, SetMaxFillsTheNextStarAtMostTheStackAndNothingForAWorthlessMaterial) {
  struct Case {
    int have, per, need, stack, chosen;
  };
  const Case cases[] = {{35, 7, 100, 20, 10}, {35, 7, 100, 5, 5}, {40, 10, 100, 20, 6},
                        {35, 0, 100, 20, 0},  {120, 7, 100, 20, 0}, {0, 7, 0, 20, 0}};
  for (const Case& c : cases) {
    picker.Set(0, kMaterial, c.have, c.per, c.need, c.stack);
    // One piece is chosen first, so the rows that expect 0 show that setMax replaces an earlier
    // choice and does not merely leave the starting value.
    Press("add", 1);
    Press("setMax", 1);
    EXPECT_EQ(picker.Chosen(), c.chosen) << c.have << "/" << c.need << " by " << c.per << ", " << c.stack;
    EXPECT_EQ(Ok(), c.chosen > 0);
  }
}

TEST_F(ItemSelectWindowTest, AddStopsAtTheStackAndDelAtZero) {
  picker.Set(0, kMaterial, 0, 10, 100, 2);
  struct Step {
    const char* button;
    int times, chosen;
  };
  // The steps build on each other: three adds stop at the stack of 2, one del leaves 1, and three
  // more stop at 0.
  const Step steps[] = {{"add", 3, 2}, {"del", 1, 1}, {"del", 3, 0}, {"add", 1, 1}};
  for (const Step& s : steps) {
    Press(s.button, s.times);
    EXPECT_EQ(picker.Chosen(), s.chosen) << s.button << " x" << s.times;
  }
}

TEST_F(ItemSelectWindowTest, AMaterialCardOpensThePickerAndOkPutsTheChosenCountIntoTheSlot) {
  Material(5002, 7, 3);
  // The order matters: kMaterial goes in first, so 5002 is the card at position 1 that is clicked
  // below.
  Player::PushItem(kMaterial, 4);
  Player::PushItem(5002, 20);
  Player::EquipList = {Piece(1001)};
  Player::EquipList[0]->RefinedValue = 35;
  smithy.Open();
  For(100);
  Place(0);
  smithy.SwitchButton(1);
  smithy.itemContent->Child(1)->GetComponent<UI::BackpackCard>()->iButton->Click();
  Frames(2);
  ASSERT_TRUE(TakesInput(picker.Owner()));
  EXPECT_EQ(picker.icon->ItemNameText->text, "材料5002");
  EXPECT_EQ(picker.icon->ItemImage->spritePath, "UI/Goods/guwu/icon5002");
  EXPECT_EQ(picker.icon->ItemBackgroundImage->sprite->path, "UI/Quality/3");
  EXPECT_EQ(picker.refiningText->text, "35%");
  EXPECT_EQ(Quantity(), "20");
  Press("setMax", 1);
  Press("okButton", 1);
  EXPECT_FALSE(picker.Owner().ActiveSelf());
  EXPECT_FALSE(picker.overLayer->ActiveSelf());
  const auto& slot = *smithy.setItemSlot;
  EXPECT_EQ(slot.index, 1);
  EXPECT_EQ(slot.id, 5002);
  // The piece starts at 35 and lacks 65, which takes 10 pieces at 7 each. Together they add 70,
  // hence the 105% shown by the smithy.
  EXPECT_EQ(slot.count, 10);
  EXPECT_TRUE(slot.isItem);
  EXPECT_TRUE(slot.icon->Owner().ActiveSelf());
  EXPECT_EQ(slot.icon->itemQuantityText->text, "10");
  EXPECT_EQ(smithy.refiningValueText->text, "105%<color=green>(+70%)");
  EXPECT_EQ(smithy.btnText->text, "升级");
}

}  // namespace
