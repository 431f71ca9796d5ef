// The item popups' lines: the two attribute columns, the refined and effect lines, the captions,
// and the inventory's attribute text.
#include <string>
#include <vector>

#include "game/windows/PlayerBackpack.h"
#include "tests/game/windows/ItemWindowFixture.h"

namespace {

using A = Battle::BattleAttr;
using Values = UI::ItemPopup::Values;

// Uses the popups as the base fixture builds them and adds only a way to read their lines back as
// plain text.
class ItemPopupsTest : public ItemWindowFixture {
 protected:
  // The shown lines under a popup's list: "name|value".
  static std::vector<std::string> Lines(const UI::ItemPopup& popup) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < popup.itemContent->ChildCount(); ++i) {
      const engine::GameObject& line = *popup.itemContent->Child(i);
      // Without this check a short list would seem to contain the leftovers of a longer one set
      // before it.
      if (!line.ActiveSelf()) continue;
      const auto* entry = line.GetComponent<UI::EquipEntry>();
      lines.push_back(entry->entryNameText->text + "|" + entry->entryValueText->text);
    }
    return lines;
  }
};

// Pairs go left, right, left, right by position, so four values split into AP and HP against DF
// and SP. A value above zero is green with a plus sign; zero and below are red, and zero carries
// no sign.
TEST_F(ItemPopupsTest, SetMainWritesThePairsAlternatelyIntoTheTwoColumns) {
  struct Case {
    Values values;
    std::string left, right;
  };
  // As a double, 0.07 * 100 comes out slightly above 7, and the text must still read +7, while 2.5
  // keeps its decimal. The empty row comes last so that it also shows both columns being emptied.
  const Case cases[] = {
      {{{A::AP, 4}}, "<color=green>攻击力 +4</color>\r\n", ""},
      {{{A::AP, 4}, {A::DF, -2}, {A::HP, 30}, {A::SP, 0}},
       "<color=green>攻击力 +4</color>\r\n<color=green>生命值 +30</color>\r\n",
       "<color=red>防御 -2</color>\r\n<color=red>先攻 0</color>\r\n"},
      {{{A::TH, 0.07 * 100}, {A::CC, 2.5}}, "<color=green>命中 +7</color>\r\n", "<color=green>暴击 +2.5</color>\r\n"},
      {{}, "", ""},
  };
  for (auto* popup : {static_cast<UI::ItemPopup*>(&popups.equipConfirm), static_cast<UI::ItemPopup*>(&popups.moreConfirm)})
    for (const Case& c : cases) {
      popup->SetMain(c.values);
      EXPECT_EQ(popup->leftAttrText->text, c.left);
      EXPECT_EQ(popup->rightAttrText->text, c.right);
    }
}

// Of the attributes here only BD is turned into a percentage: 0.05 reads 5%, and 1.5 reads 150%
// with no stop at 100. BS at 0.5 stays 0.5, and positive values get no plus sign, unlike in the
// two columns.
TEST_F(ItemPopupsTest, SetRefinedShowsBlockAsAPercentAndReusesItsLines) {
  struct Case {
    Values values;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {{{A::BD, 0.05}, {A::CC, 3}, {A::BS, 0.5}}, {"格挡|5%", "暴击|3", "吸血|0.5"}},
      {{{A::BD, 0.25}}, {"格挡|25%"}},
      {{{A::BD, 1.5}, {A::CE, -1}}, {"格挡|150%", "暴击减免|-1"}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    popups.equipConfirm.SetRefined(c.values);
    EXPECT_EQ(Lines(popups.equipConfirm), c.lines);
  }
  // The longest list made three lines; shorter ones hid the rest instead of making more.
  EXPECT_EQ(popups.equipConfirm.itemContent->ChildCount(), 3u);
}

// The part before the first dash is the name and the next part the value; what follows a second
// dash is dropped. So 清除-中毒-多余 gives 清除 and 中毒. Without a dash the value is empty, and with a
// leading dash the name is.
TEST_F(ItemPopupsTest, TheGiftAndFoodPopupSplitsItsTextsAtTheDash) {
  popups.moreConfirm.SetRefined({"获得-力量提升", "星云", "清除-中毒-多余", "-开头"});
  EXPECT_EQ(Lines(popups.moreConfirm), (std::vector<std::string>{"获得|力量提升", "星云|", "清除|中毒", "|开头"}));
  // One text after four: the three lines no longer needed must vanish from view.
  popups.moreConfirm.SetRefined({"月影"});
  EXPECT_EQ(Lines(popups.moreConfirm), std::vector<std::string>{"月影|"});
}

TEST_F(ItemPopupsTest, TheEquipmentPopupShowsThePieceWithItsStarsAndOneOrTwoButtons) {
  EquipRow(501, "铁剑", 3);
  auto piece = Piece(501, 6);
  piece->Attr = {{A::AP, 4}, {A::HP, 20}};
  piece->Refined = {{A::BD, 0.05}};
  int mains = 0, takes = 0;
  UI::PlayerEquipConfirm& popup = popups.equipConfirm;
  // This overload takes no text for the take button; the longer one further down takes it as its
  // third argument.
  popup.Set(*piece, "确定", [&] { ++mains; }, [&] { ++takes; });
  EXPECT_EQ(popup.nameText->text, "铁剑");
  EXPECT_EQ(popup.itemQualityText->text, Data::GlobalData::ItemQuality.At(3));
  // Qualities count from 1 while the colours are indexed from 0, so quality 3 has colour 2. The
  // quality's name, by contrast, is looked up by the quality itself.
  EXPECT_EQ(popup.itemQualityText->color, Data::GlobalData::QualityColor[2]);
  EXPECT_EQ(popup.icon->itemImage->spritePath, "UI/Goods/equip/weapon_501");
  // The stars are counted by their active objects, and the six come from the RefinedCount given to
  // the piece, not from its table row.
  int stars = 0;
  for (const auto& star : popup.icon->starList) stars += star->Owner().ActiveSelf() ? 1 : 0;
  EXPECT_EQ(stars, 6);
  EXPECT_EQ(popup.leftAttrText->text, "<color=green>攻击力 +4</color>\r\n");
  EXPECT_EQ(Lines(popup), std::vector<std::string>{"格挡|5%"});
  EXPECT_EQ(popup.buttonText->text, "确定");
  EXPECT_TRUE(popup.takeButton->Owner().ActiveSelf());
  popup.takeButton->Click();
  popup.button->Click();
  EXPECT_EQ(takes, 1);
  EXPECT_EQ(mains, 1);

  // Without a take callback the take button hides; the old listeners are gone.
  popup.Set(*piece, "穿戴", "卸下", [&] { mains += 10; }, nullptr);
  EXPECT_FALSE(popup.takeButton->Owner().ActiveSelf());
  EXPECT_EQ(popup.takeButtonText->text, "卸下");
  popup.button->Click();
  // The first click gave 1 and this one adds 10. With the earlier listener still attached the sum
  // would be 12.
  EXPECT_EQ(mains, 11);

  // Id 999 has no row in the table, and Set reports that by throwing instead of showing a popup
  // without a name.
  EXPECT_THROW(popup.Set(*Piece(999), "确定", nullptr, nullptr), std::out_of_range);
}

TEST_F(ItemPopupsTest, TheGiftAndFoodPopupsShowTheirEffects) {
  Data::ItemData::GiftTable gift;
  gift.Name = "花束";
  gift.Quality = 2;
  gift.Icon = "flower";
  gift.Value = 15;
  // The keys select the figures whose names become the lines. The numbers 5 and 3 do not appear
  // there, so both values are empty.
  gift.MoreValue = {{1, 5}, {2, 3}};
  Sys::JsReader::GiftTables.Set(301, gift);
  Sys::JsReader::RoleFigureList[1].Name = "星云";
  Sys::JsReader::RoleFigureList[2].Name = "月影";
  UI::PlayerMoreConfirm& popup = popups.moreConfirm;
  popup.Set(Data::ItemData::GiftSave{301, 2}, "确定", "", [] {}, nullptr);
  EXPECT_EQ(popup.titleText->text, "增加的好感度");
  EXPECT_EQ(popup.subTitleText->text, "偏好伙伴");
  EXPECT_EQ(popup.leftAttrText->text, "<color=green>好感度 +15</color>\r\n");
  EXPECT_EQ(Lines(popup), (std::vector<std::string>{"星云|", "月影|"}));
  EXPECT_EQ(popup.icon->itemImage->spritePath, "UI/Goods/gift/flower");
  EXPECT_FALSE(popup.takeButton->Owner().ActiveSelf());

  Data::ItemData::FoodTable food;
  food.Name = "烤肉";
  food.Quality = 1;
  food.Icon = "meat";
  food.Hp = 30;
  food.Cv = 5;
  food.GetBuff = {71};
  food.ClearBuff = {72};
  Sys::JsReader::FoodTables.Set(401, food);
  Sys::JsReader::BuffTableList[71].Name = "饱腹";
  Sys::JsReader::BuffTableList[72].Name = "中毒";
  // The popup last showed a gift, so this call has to replace the captions and lines and bring
  // back the take button that the null callback had hidden.
  popup.Set(Data::ItemData::FoodSave{401, 1}, "食用", "丢弃", [] {}, [] {});
  EXPECT_EQ(popup.titleText->text, "增加的状态");
  EXPECT_EQ(popup.subTitleText->text, "Buff");
  // Cv is written before Hp, and since pairs alternate between the columns, Cv lands on the left
  // and Hp on the right.
  EXPECT_EQ(popup.leftAttrText->text, "<color=green>抗压值 +5</color>\r\n");
  EXPECT_EQ(popup.rightAttrText->text, "<color=green>生命值 +30</color>\r\n");
  // The buffs a food gives come first and those it clears after them, each line led by its own
  // word.
  EXPECT_EQ(Lines(popup), (std::vector<std::string>{"获得|饱腹", "清除|中毒"}));
  EXPECT_EQ(popup.takeButtonText->text, "丢弃");
  EXPECT_TRUE(popup.takeButton->Owner().ActiveSelf());
}

TEST_F(ItemPopupsTest, TheItemPopupShowsTheCountOnlyAboveZero) {
  UI::ItemInfoWindow& window = popups.itemInfo;
  window.Set("荧光苔", EnumGroup::ItemType::材料, "moss", 2, 3, "会发光");
  EXPECT_EQ(window.itemIcon->spritePath, "UI/Goods/guwu/moss");
  EXPECT_EQ(window.itemBackgroundImage->spritePath, "UI/Quality/2");
  EXPECT_EQ(window.itemQualityText->text, Data::GlobalData::ItemQuality.At(2));
  EXPECT_TRUE(window.itemQuantityText->Owner().ActiveSelf());
  EXPECT_EQ(window.itemQuantityText->text, "3");
  // The item type picks the picture folder, guwu for a material and equip for equipment. The count
  // of 0 must also hide the label that the call before had made visible.
  window.Set("铁剑", EnumGroup::ItemType::装备, "weapon_1", 4, 0, "");
  EXPECT_EQ(window.itemIcon->spritePath, "UI/Goods/equip/weapon_1");
  EXPECT_FALSE(window.itemQuantityText->Owner().ActiveSelf());
}

TEST_F(ItemPopupsTest, ThePlainPopupsStopInputAtOnceTheOthersAfterTwentyMilliseconds) {
  popups.confirm.Open();
  popups.equipConfirm.Open();
  Frames(2);
  EXPECT_TRUE(TakesInput(popups.confirm.Owner()));
  EXPECT_EQ(State(*popups.confirm.overLayer), "FadeIn");
  popups.confirm.Close();
  EXPECT_FALSE(TakesInput(popups.confirm.Owner()));
  EXPECT_FALSE(TakesInput(*popups.confirm.overLayer));
  popups.equipConfirm.Close();
  EXPECT_EQ(State(popups.equipConfirm.Owner()), "Close");
  EXPECT_EQ(State(*popups.equipConfirm.overLayer), "FadeOut");
  // The closing animation has begun, yet the popup still takes input. That ends only after 20 ms,
  // which the wait of 25 below covers; the plain popup above needed no wait.
  EXPECT_TRUE(TakesInput(popups.equipConfirm.Owner()));
  For(25);
  EXPECT_FALSE(TakesInput(popups.equipConfirm.Owner()));
  EXPECT_FALSE(TakesInput(*popups.equipConfirm.overLayer));
}

// Unlike the popups' two columns, this puts every pair into one text, works on whole numbers and
// calls HP 当前生命值 where the columns say 生命值. Signs and colours follow the same rule, zero being red
// and unsigned.
TEST_F(ItemPopupsTest, AttrAppendWritesOneColouredLinePerPair) {
  struct Case {
    engine::OrderedMap<A, int> values;
    std::string text;
  };
  const Case cases[] = {
      {{{A::AP, 4}}, "<color=green>攻击力 +4</color>\r\n"},
      {{{A::HP, 10}, {A::DF, -3}, {A::CC, 0}},
       "<color=green>当前生命值 +10</color>\r\n<color=red>防御 -3</color>\r\n<color=red>暴击 0</color>\r\n"},
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(UI::PlayerBackpack::AttrAppend(c.values), c.text);
}

}  // namespace
