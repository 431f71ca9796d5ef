/*
 * Checks how an item icon shows its picture, quality frame, count and stars. The frames come from
 * a global table that SetUp fills for qualities 1 to 6 and TearDown empties, so one test's frames
 * do not reach the next. PutNew takes either a sprite or a path, and the count is optional in both
 * forms.
 */
#include "game/ui/ItemIcon.h"

#include <stdexcept>

#include "game/data/GlobalData.h"
#include "game/scene/ItemIconBuilder.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using Data::GlobalData;

class ItemIconTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    GlobalData::QualitySprite.Clear();
    for (int q = 1; q <= 6; ++q) GlobalData::QualitySprite.Add(q, Sprite("UI/Quality/" + std::to_string(q)));
    Start();
  }
  void TearDown() override {
    GlobalData::QualitySprite.Clear();
    UiFixture::TearDown();
  }
  static ItemIcon::Picture Sprite(const std::string& path) {
    auto s = std::make_shared<engine::Sprite>();
    s->path = path;
    return s;
  }
  // Counts active stars wherever they are in the list; that they are the first ones is checked
  // separately with SetStar(2).
  int StarsShown() const {
    int n = 0;
    for (const auto& s : icon.starList) n += s->Owner().ActiveSelf() ? 1 : 0;
    return n;
  }
  bool CountShown() const { return icon.itemQuantityText->Owner().ActiveSelf(); }
  ItemIcon& icon = ItemIconBuilder::Build(canvas, "ItemIcon", {0, 0});
};

TEST_F(ItemIconTest, SetStarShowsTheFirstNStarsAtMostAllSix) {
  ASSERT_EQ(icon.starList.size(), 6u);
  struct Case {
    int n, shown;
  };
  // The numbers go up and down on purpose, so stars must be hidden as well as shown again. 9 is
  // cut to 6 and -2 counts as 0.
  for (Case c : {Case{3, 3}, Case{0, 0}, Case{9, 6}, Case{1, 1}, Case{-2, 0}, Case{5, 5}, Case{6, 6}}) {
    icon.SetStar(c.n);
    EXPECT_EQ(StarsShown(), c.shown) << "SetStar(" << c.n << ")";
  }
  icon.SetStar(2);
  EXPECT_TRUE(icon.starList[0]->Owner().ActiveSelf());
  EXPECT_TRUE(icon.starList[1]->Owner().ActiveSelf());
  EXPECT_FALSE(icon.starList[2]->Owner().ActiveSelf());
}

TEST_F(ItemIconTest, PutNewSetsPictureAndQualityFrameAndTheCountWhenGiven) {
  icon.PutNew(Sprite("UI/Goods/equip/sword"), 4, 12);
  EXPECT_EQ(icon.itemImage->sprite->path, "UI/Goods/equip/sword");
  EXPECT_EQ(icon.itemBackgroundImage->sprite, GlobalData::QualitySprite.At(4));
  EXPECT_TRUE(CountShown());
  EXPECT_EQ(icon.itemQuantityText->text, "12");

  // Leaving out the count hides the label that the call before had shown.
  icon.PutNew(Sprite("UI/Goods/gift/flower"), 6);
  EXPECT_EQ(icon.itemBackgroundImage->sprite, GlobalData::QualitySprite.At(6));
  EXPECT_FALSE(CountShown());

  // SetQuality writes its number into the count label and shows it again.
  icon.SetQuality(3);
  EXPECT_TRUE(CountShown());
  EXPECT_EQ(icon.itemQuantityText->text, "3");
}

TEST_F(ItemIconTest, APictureAskedForByPathKeepsThePathWhenTheFileIsMissing) {
  icon.PutNew(std::string("UI/Goods/equip/no_such_picture"), 3, 7);
  // The failed load leaves no sprite, but the path still tells which picture was asked for.
  EXPECT_EQ(icon.itemImage->sprite, nullptr);
  EXPECT_EQ(icon.itemImage->spritePath, "UI/Goods/equip/no_such_picture");
  EXPECT_EQ(icon.itemBackgroundImage->sprite, GlobalData::QualitySprite.At(3));
  EXPECT_EQ(icon.itemQuantityText->text, "7");
  icon.PutNew(std::string("UI/Goods/gift/none"), 2);
  EXPECT_EQ(icon.itemImage->spritePath, "UI/Goods/gift/none");
  EXPECT_FALSE(CountShown());
}

TEST_F(ItemIconTest, AQualityWithoutFrameThrowsAndLeavesTheIconAsItWas) {
  icon.PutNew(Sprite("UI/Goods/guwu/bone"), 2, 5);
  // Just outside the table on both sides. The frame has to be looked up before anything changes,
  // or these calls would already have swapped the picture and hidden the count of 5.
  for (int q : {0, 7}) {
    EXPECT_THROW(icon.PutNew(Sprite("UI/Goods/guwu/other"), q), std::out_of_range) << q;
    EXPECT_EQ(icon.itemImage->sprite->path, "UI/Goods/guwu/bone");
    EXPECT_TRUE(CountShown());
  }
}

}  // namespace
