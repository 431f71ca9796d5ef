/*
 * Assembles an item icon as a square, invisible, pressable root with its pictures and count label
 * as children, and stores each part in the ItemIcon component on that root. Sizes are fractions of
 * the side, so the same layout scales with it. Code that fills the icon must activate the count
 * and the stars it wants shown.
 */
#include "game/scene/ItemIconBuilder.h"

#include "engine/widgets/Image.h"
#include "game/scene/UiParts.h"

namespace {

engine::Image& Picture(engine::GameObject& parent, const std::string& name, engine::Rect r) {
  engine::GameObject& o = parent.AddChild(name);
  o.SetRect(r.x, r.y, r.w, r.h);
  auto& image = o.AddComponent<engine::Image>();
  // Pictures let presses through, so that they do not cover the button on the root below them.
  image.raycastTarget = false;
  return image;
}

}  // namespace

ItemIcon& ItemIconBuilder::Build(engine::GameObject& parent, const std::string& name, engine::Vec2 topLeft,
                                 float side) {
  engine::GameObject& root = parent.AddChild(name);
  root.SetRect(topLeft.x, topLeft.y, side, side);
  root.AddComponent<engine::Image>().color = {1, 1, 1, 0};
  auto& icon = root.AddComponent<ItemIcon>();
  icon.button = &root.AddComponent<engine::Button>();
  icon.itemBackgroundImage = &Picture(root, "itemBackgroundImage", {0, 0, side, side});
  // The picture keeps a 12% margin inside the frame: a side of 160 gives 19.2 on each edge and a
  // picture of 121.6.
  const float inset = side * 0.12f;
  icon.itemImage = &Picture(root, "itemImage", {inset, inset, side - 2 * inset, side - 2 * inset});
  auto& count = UiParts::Label(root, "itemQuantityText", "", {side * 0.4f, side * 0.7f, side * 0.55f, side * 0.28f},
                               side * 0.2f);
  count.align = engine::TextAlign::BottomRight;
  count.Owner().SetActive(false);
  icon.itemQuantityText = &count;
  engine::GameObject& stars = root.AddChild("starList");
  stars.SetRect(0, 0, side, side * 0.2f);
  // The stars share the full width: a side of 160 gives each about 26.7, in a row 32 high.
  const float star = side / kStars;
  for (int i = 0; i < kStars; ++i) {
    auto& image = Picture(stars, "star" + std::to_string(i), {star * static_cast<float>(i), 0, star, star});
    image.color = {1, 0.8f, 0.2f, 1};
    image.Owner().SetActive(false);
    icon.starList.emplace_back(&image);
  }
  return icon;
}
