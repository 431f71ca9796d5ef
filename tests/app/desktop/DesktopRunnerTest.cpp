#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include <SDL.h>

#include "TestSupport.h"
#include "app/desktop/DesktopRunner.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"

namespace {

class FixedStepCounter : public engine::Behaviour {
 public:
  int steps = 0;
  void OnFixedStep() override { ++steps; }
};

void Push(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}

void PushKey(Uint32 type, SDL_Scancode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = key;
  e.key.keysym.sym = SDL_GetKeyFromScancode(key);
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}

// A window of 540x960 on SDL's dummy video driver: reference (x, y) is window (x/2, y/2).
class DesktopRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& root = e.GetScene().Root();
    auto& button = root.AddChild("Button");
    button.SetRect(100, 100, 200, 80);
    button.AddComponent<engine::Image>();
    button.AddComponent<engine::Button>().AddListener([this] { ++clicks; });
    auto& fieldObject = root.AddChild("Field");
    fieldObject.SetRect(100, 300, 600, 80);
    fieldObject.AddComponent<engine::Image>();
    field = &fieldObject.AddComponent<engine::InputField>();
    counter = &root.AddChild("Clock").AddComponent<FixedStepCounter>();
    e.GetScene().Load();
    options.width = 540;
    options.height = 960;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(runner->Step());
  }

  engine::Engine e{{}};
  DesktopRunner::Options options;
  engine::InputField* field = nullptr;
  FixedStepCounter* counter = nullptr;
  int clicks = 0;
  std::unique_ptr<DesktopRunner> runner;
};

TEST_F(DesktopRunnerTest, TheWindowsClicksAndTypingReachTheScene) {
  runner = std::make_unique<DesktopRunner>(e, desktop_test::Font(), options);
  Steps(2);
  Push(SDL_MOUSEBUTTONDOWN, 100, 70);
  Push(SDL_MOUSEBUTTONUP, 100, 70);
  Steps(1);
  EXPECT_EQ(clicks, 1);

  Push(SDL_MOUSEBUTTONDOWN, 150, 170);
  Push(SDL_MOUSEBUTTONUP, 150, 170);
  Steps(3);
  ASSERT_EQ(runner->Editor().Focused(), field);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "礼包A1", sizeof(text.text.text));
  SDL_PushEvent(&text);
  Steps(2);
  EXPECT_EQ(field->Text(), "礼包A1");
  // A key pressed and released between two frames still counts.
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE);
  PushKey(SDL_KEYUP, SDL_SCANCODE_BACKSPACE);
  Steps(2);
  EXPECT_EQ(field->Text(), "礼包A");
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
  PushKey(SDL_KEYUP, SDL_SCANCODE_RETURN);
  Steps(2);
  EXPECT_EQ(runner->Editor().Focused(), nullptr) << "Enter ends the editing";
  EXPECT_EQ(field->Text(), "礼包A");
  EXPECT_FALSE(SDL_IsTextInputActive());

  Push(SDL_MOUSEBUTTONDOWN, 150, 170);
  Push(SDL_MOUSEBUTTONUP, 150, 170);
  Steps(2);
  EXPECT_TRUE(SDL_IsTextInputActive());
  engine::GameObject::Destroy(&field->Owner());
  Steps(1);
  EXPECT_FALSE(SDL_IsTextInputActive()) << "the field went away while being edited";
}

TEST_F(DesktopRunnerTest, TheRealClockDrivesFramesAndALongFrameRunsNoMoreThanItsShareOfFixedSteps) {
  runner = std::make_unique<DesktopRunner>(e, desktop_test::Font(), options);
  Steps(1);
  const double before = e.GetLoop().Time();
  counter->steps = 0;
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  Steps(1);
  EXPECT_GE(e.GetLoop().Time() - before, 0.7);
  // 0.25 s of fixed steps at most, 0.02 s each.
  EXPECT_LE(counter->steps, 13);
  EXPECT_GE(counter->steps, 12);
}

TEST_F(DesktopRunnerTest, DrawsAtMostAtTheRefreshRateWhileTheGameKeepsItsOwnFrameRate) {
  e.GetLoop().SetTargetFrameRate(240);
  runner = std::make_unique<DesktopRunner>(e, desktop_test::Font(), options);
  EXPECT_STREQ(SDL_GetWindowTitle(runner->Window()), "深渊边境");
  SDL_DisplayMode mode{};
  ASSERT_EQ(SDL_GetCurrentDisplayMode(0, &mode), 0);
  const int refresh = mode.refresh_rate > 0 ? mode.refresh_rate : 60;

  Steps(1);
  const auto start = std::chrono::steady_clock::now();
  const double gameStart = e.GetLoop().Time();
  const auto framesStart = e.GetLoop().FrameCount();
  counter->steps = 0;
  int drawings = 0;
  double real = 0;
  while (real < 1.0) {
    runner->Pace();
    ASSERT_TRUE(runner->Step());
    ++drawings;
    real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  EXPECT_LE(drawings, refresh * real + 2);
  // The game's clock follows the real one in frames of its own length, with its fixed steps.
  const double game = e.GetLoop().Time() - gameStart;
  EXPECT_NEAR(game, real, 0.05);
  const double frames = static_cast<double>(e.GetLoop().FrameCount() - framesStart);
  EXPECT_NEAR(frames / game, 240, 15);
  EXPECT_NEAR(counter->steps, game / e.GetLoop().FixedStep(), 2);
}

TEST_F(DesktopRunnerTest, ClosingTheWindowOrQuittingTheGameEndsTheRun) {
  runner = std::make_unique<DesktopRunner>(e, desktop_test::Font(), options);
  Steps(1);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(runner->Step());
  runner.reset();

  runner = std::make_unique<DesktopRunner>(e, desktop_test::Font(), options);
  Steps(1);
  e.GetApp().Quit();
  EXPECT_FALSE(runner->Step());
}

}  // namespace
