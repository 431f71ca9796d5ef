#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/engine/platform/DevSettings.h"
#include "TestSupport.h"
#include "app/GameSession.h"
#include "app/desktop/OffscreenCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/input/Raycaster.h"
#include "engine/save/SaveStore.h"
#include "game/scene/UiParts.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"
#include "game/events/EventManager.h"
#include "game/state/GameSave.h"
#include "game/ui/ExceptionWindow.h"
#include "game/ui/LoadDataWindow.h"
#include "game/ui/MsgDialog.h"
#include "game/ui/RestartWindow.h"
#include "game/ui/SettingWindow.h"

namespace {

// The game's whole scene on its own content, drawn at its reference size (a pixel is a reference
// pixel), with windows opened on top of each other as the game may open them.
class WindowOrderTest : public ::testing::Test {
 protected:
  // The game's tables, save and bus are the process's: each test starts them afresh.
  static void Clear() {
    EventManager::ResetForTests();
    Data::GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
    Data::JsonReader::ClearForTests();
  }
  void SetUp() override {
    Clear();
    engine::Engine::Options options;
    options.contentDir = GAME_CONTENT_DIR;
    options.platform.settingsFile = DevPlatformSettings();
    session = std::make_unique<GameSession>(
        std::make_unique<engine::SaveStore>(desktop_test::ScratchDir("window_order"), Data::GameSave::Tag),
        std::move(options));
  }
  void TearDown() override {
    session.reset();
    Clear();
  }
  engine::Scene& Scene() { return session->GetEngine().GetScene(); }
  void For(double ms) { session->GetEngine().GetLoop().RunFor(ms); }
  template <class T>
  T& Window(const std::string& path) {
    engine::GameObject* o = Scene().Find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o->GetComponent<T>();
  }
  // What a press at `at` lands on: the topmost object there that stops presses.
  std::string PressedAt(engine::Vec2 at) {
    engine::GameObject* hit = engine::Raycaster::Hit(Scene(), at);
    return hit ? hit->Path() : "nothing";
  }
  std::uint32_t PixelAt(int x, int y) {
    canvas.Draw(Scene());
    return canvas.Pixel(x, y);
  }
  // How many pixels of the rectangle are nearly white: the text drawn there.
  int WhitePixels(engine::Rect r) {
    canvas.Draw(Scene());
    int count = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x)
        if (desktop_test::Near(canvas.Pixel(x, y), {255, 255, 255, 255}, 40)) ++count;
    return count;
  }
  static desktop_test::Rgba Panel() {
    const engine::Color c = UiParts::kPanel;
    auto byte = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
  }

  std::unique_ptr<GameSession> session;
  OffscreenCanvas canvas{1080, 1920, desktop_test::Font()};
};

TEST_F(WindowOrderTest, TheErrorWindowIsAnOpaquePanelOverTheLoadingBar) {
  For(1000);  // the loading bar is showing
  Window<UI::ExceptionWindow>("Canvas/ExceptionWindow").PushExp("读取存档失败");
  For(1000);
  // Inside the error window's panel, where the loading bar lies below it.
  EXPECT_TRUE(desktop_test::Near(PixelAt(300, 1518), Panel(), 1)) << std::hex << PixelAt(300, 1518);
  EXPECT_EQ(WhitePixels({100, 570, 880, 140}), 0) << "the loading window's title shows through";
}

TEST_F(WindowOrderTest, TheRestartPromptAndItsDimmingLieAboveTheSettingsAndTakeTheirPresses) {
  For(5000);  // the login window
  Window<UI::SettingWindow>("Canvas/SettingWindow").Open();
  For(1000);
  ASSERT_EQ(PressedAt({540, 1355}), "Canvas/SettingWindow/closeBtn");
  const std::uint32_t openSettings = PixelAt(540, 1355);
  Window<UI::RestartWindow>("Canvas/RestartWindow").Open();
  For(1000);
  EXPECT_EQ(PressedAt({380, 1110}), "Canvas/RestartWindow/confirmBtn");
  EXPECT_EQ(PressedAt({540, 1355}), "Canvas/RestartWindowOverLayer") << "the settings below still take presses";
  const desktop_test::Rgba before = desktop_test::Unpack(openSettings);
  const desktop_test::Rgba dimmed = desktop_test::Unpack(PixelAt(540, 1355));
  EXPECT_LT(dimmed.b, before.b / 2) << "the settings' close button is not dimmed";
  EXPECT_TRUE(desktop_test::Near(PixelAt(200, 1000), Panel(), 1)) << "the settings show through the prompt";
}

TEST_F(WindowOrderTest, TheBusyOverlaysCaptionLiesAboveAToast) {
  For(5000);
  Window<UI::MsgDialog>("Canvas/MsgDialog").Open("已领取奖励");
  Window<UI::LoadDataWindow>("Canvas/LoadDataWindow").Open(UI::LoadDataWindow::kServer);
  For(500);
  EXPECT_GT(WhitePixels({220, 910, 640, 100}), 200) << "the busy caption is hidden";
}

}  // namespace
