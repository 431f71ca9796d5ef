/*
 * Lays out the children of a container as a column, a row or a grid and checks the positions and
 * sizes they are given, and the size the container takes when it fits its content. A test sets the
 * public fields of the group, adds children, and then either calls Rebuild or runs a frame, which
 * does a layout pass by itself. The case loops share one container and one group, so each round
 * clears the children and sets the fields it depends on again.
 */
#include "engine/widgets/LayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"

namespace {

using engine::LayoutGroup;
using engine::Vec2;

class LayoutGroupTest : public ::testing::Test {
 protected:
  LayoutGroupTest() {
    engine.GetScene().Load();
    container.SetRect(0, 0, 500, 400);
  }
  // Children of the given sizes; the ones marked false are inactive.
  void AddChildren(const std::vector<Vec2>& sizes, const std::vector<bool>& active = {}) {
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      auto& c = container.AddChild("Item" + std::to_string(i));
      c.size = sizes[i];
      // The list may be shorter than the sizes; children beyond its end stay active.
      if (i < active.size()) c.SetActive(active[i]);
    }
  }
  // The index counts inactive children too.
  Vec2 Pos(std::size_t i) const { return container.Child(i)->position; }
  Vec2 Size(std::size_t i) const { return container.Child(i)->size; }

  engine::Engine engine{{}};
  engine::GameObject& container = engine.GetScene().Root().AddChild("List");
  LayoutGroup& layout = container.AddComponent<LayoutGroup>();
};

TEST_F(LayoutGroupTest, FlowsPlaceActiveChildrenInOrderOrReversed) {
  struct Case {
    const char* name;
    LayoutGroup::Kind kind;
    bool reverse;
    bool controlChildSize;
    std::vector<Vec2> positions;  // of children 0, 2, 3 (1 is inactive)
    std::vector<Vec2> sizes;
  };
  // Vertical: the first child is at the top padding 20, the next at 20 + 50 + 10 = 80, the last at
  // 80 + 30 + 10 = 120. Reversed, the last child comes first: 20, then 20 + 40 + 10 = 70, then 70
  // + 30 + 10 = 110. The row goes 10, 10 + 100 + 10 = 120, 120 + 200 + 10 = 330.
  const Case cases[] = {
      {"vertical", LayoutGroup::Kind::Vertical, false, true, {{10, 20}, {10, 80}, {10, 120}}, {{470, 50}, {470, 30}, {470, 40}}},
      {"vertical reversed", LayoutGroup::Kind::Vertical, true, true, {{10, 110}, {10, 70}, {10, 20}}, {{470, 50}, {470, 30}, {470, 40}}},
      {"vertical, own widths", LayoutGroup::Kind::Vertical, false, false, {{10, 20}, {10, 80}, {10, 120}}, {{100, 50}, {200, 30}, {300, 40}}},
      {"horizontal", LayoutGroup::Kind::Horizontal, false, true, {{10, 20}, {120, 20}, {330, 20}}, {{100, 350}, {200, 350}, {300, 350}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The checks address children by index from 0, so those of the previous case must be gone
    // before new ones are added.
    container.DestroyChildren();
    AddChildren({{100, 50}, {999, 999}, {200, 30}, {300, 40}}, {true, false, true, true});
    layout.kind = c.kind;
    layout.reverse = c.reverse;
    layout.controlChildSize = c.controlChildSize;
    layout.spacing = 10;
    // Left, top, right, bottom. With controlled sizes a column's children get the width 500 - 10 -
    // 20 = 470, a row's children the height 400 - 20 - 30 = 350.
    layout.padding = {10, 20, 20, 30};
    layout.Rebuild();
    const std::size_t placed[] = {0, 2, 3};
    for (std::size_t k = 0; k < 3; ++k) {
      SCOPED_TRACE(placed[k]);
      EXPECT_EQ(container.Child(placed[k])->anchor, engine::Anchor::TopLeft);
      EXPECT_EQ(Pos(placed[k]), c.positions[k]);
      EXPECT_EQ(Size(placed[k]), c.sizes[k]);
    }
    EXPECT_EQ(Size(1), (Vec2{999, 999}));  // the inactive child is left alone
  }
}

TEST_F(LayoutGroupTest, GridFillsRowsByColumnsOrByWhatFits) {
  layout.kind = LayoutGroup::Kind::Grid;
  layout.cellSize = {100, 60};
  layout.spacing = 10;
  layout.padding = {5, 5, 0, 0};
  // The children start with no size; the grid gives them that of a cell.
  AddChildren(std::vector<Vec2>(6));

  layout.columns = 0;  // 500 wide: 4 cells of 110 fit (the last needs no spacing after it)
  layout.Rebuild();
  // Fourth in the first row: 5 + 3 * (100 + 10) = 335. The fifth child wraps to the second row at
  // 5 + 60 + 10 = 75.
  EXPECT_EQ(Pos(3), (Vec2{335, 5}));
  EXPECT_EQ(Pos(4), (Vec2{5, 75}));
  EXPECT_EQ(Size(5), (Vec2{100, 60}));

  layout.columns = 2;
  layout.reverse = true;
  layout.Rebuild();
  // Reversed, child 5 takes the first cell and child 0 the sixth: third row, second column, so x =
  // 5 + 110 = 115 and y = 5 + 2 * 70 = 145.
  EXPECT_EQ(Pos(5), (Vec2{5, 5}));
  EXPECT_EQ(Pos(4), (Vec2{115, 5}));
  EXPECT_EQ(Pos(0), (Vec2{115, 145}));
}

TEST_F(LayoutGroupTest, FitContentSizesTheContainerAlongTheFlowEachPass) {
  struct Case {
    LayoutGroup::Kind kind;
    float expected;  // height, or width for a row
  };
  // Three children 50 x 40 (one more inactive), spacing 10, padding 10 all round.
  const Case cases[] = {
      {LayoutGroup::Kind::Vertical, 10 + 40 * 3 + 20 + 10},
      {LayoutGroup::Kind::Horizontal, 10 + 50 * 3 + 20 + 10},
      {LayoutGroup::Kind::Grid, 10 + 40 + 10},  // cells 40 x 40, three columns: one row
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    container.DestroyChildren();
    container.anchor = engine::Anchor::Stretch;  // scroll content filling its view at first
    AddChildren({{50, 40}, {50, 40}, {50, 40}, {50, 40}}, {true, true, false, true});
    layout.kind = c.kind;
    layout.fitContent = true;
    layout.spacing = 10;
    layout.padding = {10, 10, 10, 10};
    layout.cellSize = {40, 40};
    layout.columns = 3;
    engine.GetLoop().RunFrames(1);
    EXPECT_EQ(container.anchor, engine::Anchor::TopLeft);
    const float along = c.kind == LayoutGroup::Kind::Horizontal ? container.size.x : container.size.y;
    const float across = c.kind == LayoutGroup::Kind::Horizontal ? container.size.y : container.size.x;
    EXPECT_EQ(along, c.expected);
    // Across the flow the container keeps the extent it had while stretched, 1080 wide and 1920
    // high.
    EXPECT_EQ(across, c.kind == LayoutGroup::Kind::Horizontal ? 1920 : 1080);

    // The column grows from 160 to 210 and the row from 190 to 250. The grid needs a second row
    // for its fourth cell and goes from 60 to 110.
    container.Child(2)->SetActive(true);  // the next pass makes room for it
    engine.GetLoop().RunFrames(1);
    const float grown = c.kind == LayoutGroup::Kind::Horizontal ? container.size.x : container.size.y;
    EXPECT_GT(grown, c.expected);
  }
}

TEST_F(LayoutGroupTest, RebuildLaysOutNestedGroupsFirst) {
  layout.fitContent = true;
  auto& card = container.AddChild("Card");
  auto& inner = card.AddComponent<LayoutGroup>();
  inner.fitContent = true;
  card.AddChild("Line").size = {0, 70};
  card.AddChild("Line").size = {0, 30};
  // The outer group adds up its children's heights, so it reaches 70 + 30 = 100 only if the card
  // was fitted before it. In the other order it would use the card's old height.
  layout.Rebuild();
  EXPECT_EQ(card.size.y, 100);
  EXPECT_EQ(container.size.y, 100);
}

}  // namespace
