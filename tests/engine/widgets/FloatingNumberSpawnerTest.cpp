/*
 * Spawns two floating numbers on a card 400 ms apart and follows them until both are gone, to show
 * that each one rises, fades and ends on its own clock.
 */
#include "engine/widgets/FloatingNumberSpawner.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/TextLabel.h"

namespace {

class FloatingNumberSpawnerTest : public ::testing::Test {
 protected:
  FloatingNumberSpawnerTest() {
    engine.GetScene().Load();
    engine.GetLoop().RunFrames(1);
  }
  engine::Engine engine{{}};
  engine::GameObject& card = engine.GetScene().Root().AddChild("Card");
  engine::FloatingNumberSpawner& spawner = card.AddComponent<engine::FloatingNumberSpawner>();
};

TEST_F(FloatingNumberSpawnerTest, NumbersRiseFadeAndGoAfterTheirLife) {
  const engine::Color yellow{0.98f, 0.92f, 0.27f, 1};
  // A Ref turns false once its object is destroyed, which the checks at the end rely on; a plain
  // pointer would dangle.
  engine::Ref<engine::GameObject> first(&spawner.Spawn("-15", yellow, 40));
  const auto* label = first->GetComponent<engine::TextLabel>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "-15");
  EXPECT_EQ(label->color, yellow);
  EXPECT_EQ(label->fontSize, 40);
  EXPECT_EQ(first->Parent(), &card);

  engine.GetLoop().RunFor(400);
  engine::Ref<engine::GameObject> second(&spawner.Spawn("+10", {}, 48));
  EXPECT_EQ(card.ChildCount(), 2u);
  // Offsets grow downwards, so a rising number has a negative y.
  const float risen = -first->offset.y;
  EXPECT_GT(risen, 40);
  EXPECT_LT(risen, 120);
  EXPECT_LT(first->GetComponent<engine::CanvasGroup>()->alpha, 1);
  EXPECT_GT(first->GetComponent<engine::CanvasGroup>()->alpha, 0);

  engine.GetLoop().RunFor(300);
  EXPECT_GT(-first->offset.y, risen);  // still rising, near the top
  // The first number is now 400 + 300 + 150 = 850 ms old and gone, the second 450 ms old and still
  // there. Another 400 ms bring the second to 850 as well.
  engine.GetLoop().RunFor(150);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  engine.GetLoop().RunFor(400);
  EXPECT_FALSE(second);
  EXPECT_EQ(card.ChildCount(), 0u);
}

}  // namespace
