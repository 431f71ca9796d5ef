#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/widgets/Image.h"

namespace {

std::shared_ptr<const engine::Sprite> Picture(int w, int h) {
  auto s = std::make_shared<engine::Sprite>();
  s->path = "UI/Character/role_enemy/slime";
  s->width = w;
  s->height = h;
  s->pixels.assign(static_cast<std::size_t>(w * h * 4), 255);
  return s;
}

// Native size: the object takes the picture's pixels where it stood (a stretched one too), and the
// picture keeps its shape from then on; without a picture nothing moves.
TEST(ImageTest, NativeSizeTakesThePicturesPixelsWhereTheObjectStoodAndKeepsItsShape) {
  engine::Scene scene;
  engine::GameObject& card = scene.Root().AddChild("card");
  card.SetRect(100, 200, 200, 300);
  engine::GameObject& stretched = card.AddChild("icon");  // fills the card
  auto& image = stretched.AddComponent<engine::Image>();

  image.SetNativeSize();
  EXPECT_EQ(stretched.WorldRect().w, 200);
  EXPECT_FALSE(image.preserveAspect);

  image.SetSprite(Picture(140, 70));
  image.SetNativeSize();
  const engine::Rect r = stretched.WorldRect();
  EXPECT_EQ(r.x, 100);
  EXPECT_EQ(r.y, 200);
  EXPECT_EQ(r.w, 140);
  EXPECT_EQ(r.h, 70);
  EXPECT_TRUE(image.preserveAspect);
}

}  // namespace
