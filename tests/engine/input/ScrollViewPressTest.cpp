/*
 * Checks that a scroll view clips hits on its content to its own rectangle, and that this clipping
 * ends when the view is disabled.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Raycaster.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"

namespace {

// A header button above a list whose content, scrolled down, reaches up behind the header.
TEST(ScrollViewPressTest, ContentOutsideItsScrollViewTakesNoPresses) {
  engine::Engine e{{}};
  auto& root = e.GetScene().Root();
  auto& header = root.AddChild("Header");
  header.SetRect(0, 0, 1080, 200);
  header.AddComponent<engine::Image>();
  header.AddComponent<engine::Button>();
  auto& list = root.AddChild("List");
  list.SetRect(0, 200, 1080, 800);
  auto& view = list.AddComponent<engine::ScrollView>();
  auto& content = list.AddChild("Content");
  content.SetRect(0, -400, 1080, 1600);  // scrolled: its top lies above the list
  view.content = &content;
  auto& item = content.AddChild("Item");
  item.SetRect(0, 0, 1080, 600);
  item.AddComponent<engine::Image>();
  e.GetScene().Load();

  // The content's top is at 200 - 400 = -200, so the item covers y from -200 to 400. The point y =
  // 100 is inside the item but above the list, which starts at 200; y = 300 is inside both.
  EXPECT_EQ(engine::Raycaster::Hit(e.GetScene(), {540, 100}), &header) << "the item is hidden there";
  EXPECT_EQ(engine::Raycaster::Hit(e.GetScene(), {540, 300}), &item) << "and shows here";
  view.enabled = false;
  EXPECT_EQ(engine::Raycaster::Hit(e.GetScene(), {540, 100}), &item) << "a plain panel does not clip";
}

}  // namespace
