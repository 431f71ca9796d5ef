/*
 * Checks that a talent card takes its picture from the global tier table when the tier has an
 * entry there and otherwise asks for it by path, and that its active mark can be switched.
 */
#include "game/ui/TalentCard.h"

#include <memory>

#include "game/data/GlobalData.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using Data::GlobalData;

class TalentCardTest : public UiFixture {};

TEST_F(TalentCardTest, ATalentCardTakesItsTierPictureAndLoadsTierFiveByPath) {
  // The table is global, so it is emptied here and at the end, leaving tier 1 as its only entry
  // during the test.
  GlobalData::TalentQualitySprite.Clear();
  auto first = std::make_shared<engine::Sprite>();
  first->path = "UI/Talent/1";
  GlobalData::TalentQualitySprite.Add(1, first);
  engine::GameObject& o = canvas.AddChild("TalentCard");
  auto& card = o.AddComponent<UI::TalentCard>();
  // The card's parts are wired by hand before the loop starts.
  card.image = &o.AddChild("image").AddComponent<engine::Image>();
  card.nameText = &o.AddChild("nameText").AddComponent<engine::TextLabel>();
  card.imageIsActive = &o.AddChild("imageIsActive");
  Start();

  card.Set("天命之子", "说明", 1);
  EXPECT_EQ(card.image->sprite, first);
  EXPECT_EQ(card.nameText->text, "天命之子");
  card.Set("空间行囊", "说明", 5);  // no preloaded sprite for tier 5, and no such picture
  EXPECT_EQ(card.image->sprite, nullptr);
  EXPECT_EQ(card.image->spritePath, "UI/Talent/5");
  card.SetActive(false);
  EXPECT_FALSE(card.imageIsActive->ActiveSelf());
  card.SetActive(true);
  EXPECT_TRUE(card.imageIsActive->ActiveSelf());
  GlobalData::TalentQualitySprite.Clear();
}

}  // namespace
