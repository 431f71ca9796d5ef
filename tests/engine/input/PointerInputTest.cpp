/*
 * Drives presses through a small widget tree and checks which object receives them. Rebuilt for
 * each test, the tree holds two sibling canvas groups: a panel with a button, and a layer added
 * after it that covers the button. Tests flip the groups' flags, send pointer events at screen
 * positions and read the click counter fed by the button's listener, or ask the raycaster
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerInput.h"
#include "engine/input/Raycaster.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

namespace {

// A screen with a button under a full-screen dimming layer that sits in its own canvas group.
class PointerInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& root = e.GetScene().Root();
    auto& canvas = root.AddChild("Canvas");
    auto& panel = canvas.AddChild("Panel");
    panelGroup = &panel.AddComponent<engine::CanvasGroup>();
    auto& btnObj = panel.AddChild("Button");
    btnObj.SetRect(100, 100, 200, 80);
    btnObj.AddComponent<engine::Image>();
    button = &btnObj.AddComponent<engine::Button>();
    button->AddListener([this] { ++clicks; });
    auto& layer = canvas.AddChild("Layer");
    layerGroup = &layer.AddComponent<engine::CanvasGroup>();
    layer.AddComponent<engine::Image>();
    e.GetScene().Load();
  }
  engine::Engine e{{}};
  engine::CanvasGroup* panelGroup = nullptr;
  engine::CanvasGroup* layerGroup = nullptr;
  engine::Button* button = nullptr;
  int clicks = 0;
};

TEST_F(PointerInputTest, PressesReachTheTopmostObjectTheirCanvasGroupsLetThrough) {
  engine::PointerInput input(e.GetScene());
  const engine::Vec2 onButton{200, 140};
  struct Case {
    bool layerBlocks;
    bool panelBlocks;
    bool panelInteractable;
    int expectedClicks;
  };
  // Each case after the first changes one thing. A blocking layer takes the tap itself; with the
  // layer open the button is clicked; a panel that lets raycasts through hides its button from the
  // tap; a panel that is not interactable yields no click either.
  for (Case c : {Case{true, true, true, 0}, Case{false, true, true, 1}, Case{false, false, true, 0},
                 Case{false, true, false, 0}}) {
    layerGroup->blocksRaycasts = c.layerBlocks;
    panelGroup->blocksRaycasts = c.panelBlocks;
    panelGroup->interactable = c.panelInteractable;
    // The counter adds up over taps, so it starts from zero for each case.
    clicks = 0;
    input.Tap(onButton);
    EXPECT_EQ(clicks, c.expectedClicks) << "layer blocks " << c.layerBlocks << ", panel blocks " << c.panelBlocks
                                        << ", panel interactable " << c.panelInteractable;
  }
}

TEST_F(PointerInputTest, AReleaseAwayFromThePressedButtonIsNoClick) {
  layerGroup->blocksRaycasts = false;
  engine::PointerInput input(e.GetScene());
  input.Down({200, 140});
  input.Move({900, 900});
  input.Up({900, 900});
  EXPECT_EQ(clicks, 0);
  input.Down({200, 140});
  // The button spans x 100 to 300 and y 100 to 180, so a release at (210, 150) is still on it
  // although the pointer moved 10 units each way.
  input.Up({210, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInputTest, ClickabilityAsTheConsoleSeesIt) {
  auto* btn = e.GetScene().Find("Canvas/Panel/Button");
  EXPECT_FALSE(engine::Raycaster::WouldReceiveClick(e.GetScene(), *btn));  // under the layer
  EXPECT_EQ(engine::Raycaster::Hit(e.GetScene(), {200, 140}), e.GetScene().Find("Canvas/Layer"));
  layerGroup->blocksRaycasts = false;
  EXPECT_TRUE(engine::Raycaster::WouldReceiveClick(e.GetScene(), *btn));
  // (5, 5) lies outside the button, and the layer no longer takes hits, so nothing is left there.
  EXPECT_EQ(engine::Raycaster::Hit(e.GetScene(), {5, 5}), nullptr);
}

}  // namespace
