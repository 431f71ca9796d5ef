#include <gtest/gtest.h>

#include <SDL.h>

#include "TestSupport.h"
#include "app/desktop/FieldEditor.h"
#include "app/desktop/InputRouter.h"
#include "app/desktop/ScrollLayout.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"

namespace {

SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
  }
  return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Wheel(float y) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = static_cast<Sint32>(y);
  e.wheel.preciseY = y;
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  return e;
}

engine::GameObject& Pressable(engine::GameObject& parent, const char* name, engine::Rect r, int& clicks) {
  auto& o = parent.AddChild(name);
  o.SetRect(r.x, r.y, r.w, r.h);
  o.AddComponent<engine::Image>();
  o.AddComponent<engine::Button>().AddListener([&clicks] { ++clicks; });
  return o;
}

// The scene drawn at half size in a 540x960 window: reference (x, y) is window (x/2, y/2).
class InputRouterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& root = e.GetScene().Root();
    Pressable(root, "Button", {100, 100, 200, 80}, buttonClicks);
    auto& fieldObject = root.AddChild("Field");
    fieldObject.SetRect(100, 300, 400, 80);
    fieldObject.AddComponent<engine::Image>();
    field = &fieldObject.AddComponent<engine::InputField>();

    auto& list = root.AddChild("List");
    list.SetRect(0, 1000, 1080, 400);
    view = &list.AddComponent<engine::ScrollView>();
    auto& content = list.AddChild("Content");
    content.SetRect(0, 0, 1080, 1200);
    view->content = &content;
    Pressable(content, "Item", {0, 0, 1080, 400}, itemClicks);
    e.GetScene().Load();
  }
  void Send(const SDL_Event& event) { router.Handle(event, fit, {540, 960}); }
  void Click(int x, int y) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, x, y));
    Send(Mouse(SDL_MOUSEBUTTONUP, x, y));
  }

  engine::Engine e{{}};
  FieldEditor editor;
  InputRouter router{e.GetScene(), editor};
  ViewFit fit{{1080, 1920}, {540, 960}};
  engine::InputField* field = nullptr;
  engine::ScrollView* view = nullptr;
  int buttonClicks = 0;
  int itemClicks = 0;
};

TEST_F(InputRouterTest, TheMouseAndTheFirstFingerPressWhatTheyLandOn) {
  Click(100, 70);
  EXPECT_EQ(buttonClicks, 1) << "left button";
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 70, SDL_BUTTON_RIGHT));
  Send(Mouse(SDL_MOUSEBUTTONUP, 100, 70, SDL_BUTTON_RIGHT));
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 70, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  Send(Mouse(SDL_MOUSEBUTTONUP, 100, 70, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  EXPECT_EQ(buttonClicks, 1) << "the right button and mouse events made from touches";

  Send(Finger(SDL_FINGERDOWN, 7, 100.f / 540, 70.f / 960));
  Send(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));  // a second finger changes nothing
  Send(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
  Send(Finger(SDL_FINGERUP, 7, 100.f / 540, 70.f / 960));
  EXPECT_EQ(buttonClicks, 2) << "a finger";

  Click(100, 70 + 60);  // below the button (reference y 260)
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 70));
  Send(Mouse(SDL_MOUSEBUTTONUP, 300, 400));  // released elsewhere
  EXPECT_EQ(buttonClicks, 2);
}

TEST_F(InputRouterTest, PressingAFieldFocusesItAndPressingAnythingElseEndsTheEditing) {
  Click(150, 170);
  EXPECT_EQ(editor.Focused(), field);
  Click(100, 70);
  EXPECT_EQ(editor.Focused(), nullptr);
  EXPECT_EQ(buttonClicks, 1);

  field->interactable = false;
  Click(150, 170);
  EXPECT_EQ(editor.Focused(), nullptr) << "a field that is not interactable";
  field->interactable = true;
  field->Owner().AddComponent<engine::CanvasGroup>().interactable = false;
  Click(150, 170);
  EXPECT_EQ(editor.Focused(), nullptr) << "under a group that is not interactable";
}

TEST_F(InputRouterTest, ADragInAScrollViewScrollsItAndClicksNothingWhileATapClicks) {
  Click(270, 550);
  EXPECT_EQ(itemClicks, 1) << "a tap";

  Send(Mouse(SDL_MOUSEBUTTONDOWN, 270, 650));
  for (int y = 640; y >= 550; y -= 10) Send(Mouse(SDL_MOUSEMOTION, 270, y));
  Send(Mouse(SDL_MOUSEBUTTONUP, 270, 550));
  EXPECT_EQ(itemClicks, 1) << "a drag is no click";
  // Dragged up by 200 reference pixels of the 800 the content reaches past the view.
  EXPECT_NEAR(view->NormalizedPosition().y, 0.75f, 1e-4);
  EXPECT_NEAR(view->content->WorldRect().y, 1000 - 200, 1e-3);

  Send(Mouse(SDL_MOUSEMOTION, 270, 600));
  Send(Wheel(1));  // back up by one notch
  EXPECT_NEAR(view->NormalizedPosition().y, 0.75f + InputRouter::kWheelStep / 800, 1e-4);
  for (int i = 0; i < 10; ++i) Send(Wheel(1));
  EXPECT_FLOAT_EQ(view->NormalizedPosition().y, 1) << "no further than the top";
  EXPECT_FLOAT_EQ(view->content->WorldRect().y, 1000);
}

}  // namespace
