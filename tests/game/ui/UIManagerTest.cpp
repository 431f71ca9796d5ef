/*
 * Checks how the window manager opens and closes district windows, the town's dimming layer and
 * the settings window. The fixture builds the manager on a controller object, points its fields at
 * hidden windows and only then loads the scene and runs a frame. The tests call the manager
 * directly and read the outcome from each object's active flag, input flags and animator state. A
 * window counts as open in state "Out" and as closed in "Close", while the layer uses "FadeIn" and
 * "FadeOut".
 */
#include "game/ui/UIManager.h"

#include "game/data/EnumGroup.h"
#include "game/scene/SettingWindowBuilder.h"
#include "game/scene/UIManagerBuilder.h"
#include "game/scene/UiParts.h"
#include "game/ui/SettingWindow.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using EnumGroup::TownPlace;

// The window manager with five district windows and the town's dimming layer.
class UIManagerTest : public UiFixture {
 protected:
  // Fields are filled and windows hidden before Start, so the manager meets a complete scene when
  // it loads.
  void SetUp() override {
    UiFixture::SetUp();
    engine::GameObject* windows[] = {&District("居民区", m.居民区), &District("集市", m.集市),
                                     &District("广场", m.广场), &District("学校", m.学校),
                                     &District("探窟协会", m.探窟协会)};
    for (auto* w : windows) UiParts::StartHidden(*w);
    layer = &UiParts::Layer(canvas, "小镇屏蔽图层");
    UiParts::StartHidden(*layer);
    m.小镇屏蔽图层 = layer;
    Start();
    Frames(1);
  }
  engine::GameObject& District(const char* name, engine::Ref<engine::GameObject>& field) {
    auto& w = UiParts::Window(canvas, name, {0, 0, 1080, 1500});
    field = &w;
    return w;
  }
  // All three must hold, because a closing window loses its input at once, before its animation
  // has run.
  bool Open(const engine::Ref<engine::GameObject>& w) const { return w->ActiveSelf() && TakesInput(*w) && State(*w) == "Out"; }

  engine::GameObject& controller = e.GetScene().Root().AddChild("GameManager");
  UIManager& m = UIManagerBuilder::Build(controller, canvas);
  engine::GameObject* layer = nullptr;
};

TEST_F(UIManagerTest, ShowsTheGameVersionOnItsFirstFrame) {
  EXPECT_EQ(m.version->text, "游戏版本: " + e.GetApp().Version());
  EXPECT_FALSE(e.GetApp().Version().empty());
}

TEST_F(UIManagerTest, DistrictWindowsOpenAndCloseWithTheTownLayer) {
  struct Case {
    TownPlace place;
    engine::Ref<engine::GameObject> UIManager::*window;
  };
  const Case cases[] = {{TownPlace::居民区, &UIManager::居民区}, {TownPlace::集市, &UIManager::集市},
                        {TownPlace::广场, &UIManager::广场}, {TownPlace::学校, &UIManager::学校},
                        {TownPlace::探窟协会, &UIManager::探窟协会}};
  for (const Case& c : cases) {
    const int district = static_cast<int>(c.place);
    m.OpenWindowInScenes(district);
    // Checking every window, not just the one asked for, shows that a district value opens no
    // neighbour.
    for (const Case& other : cases)
      EXPECT_EQ(Open(m.*other.window), other.place == c.place) << district << " opened";
    EXPECT_TRUE(TakesInput(*layer));
    EXPECT_EQ(State(*layer), "FadeIn");
    // Lets the opening play on before the close is asked for.
    For(300);
    m.CloseWindowInScenes(district);
    EXPECT_EQ(State(*(m.*c.window)), "Close");
    EXPECT_FALSE(TakesInput(*(m.*c.window)));
    EXPECT_EQ(State(*layer), "FadeOut");
    EXPECT_FALSE(TakesInput(*layer));
  }
}

TEST_F(UIManagerTest, AnyOtherDistrictValueMovesOnlyTheTownLayer) {
  // Neither -995 here nor 0 below belongs to a district, yet the layer still fades in and out.
  m.OpenWindowInScenes(-995);
  EXPECT_TRUE(layer->ActiveSelf());
  EXPECT_EQ(State(*layer), "FadeIn");
  for (auto* w : {&m.居民区, &m.集市, &m.广场, &m.学校, &m.探窟协会}) EXPECT_FALSE((*w)->ActiveSelf());
  m.CloseWindowInScenes(0);
  EXPECT_EQ(State(*layer), "FadeOut");
  EXPECT_FALSE(sink->Contains(engine::LogType::Error, ""));
}

TEST_F(UIManagerTest, SettingButtonTogglesTheSettingsWindow) {
  auto& settings = SettingWindowBuilder::Build(canvas);
  m.settingWindow = &settings;
  m.SettingWindow();
  EXPECT_TRUE(settings.isOpen);
  EXPECT_EQ(State(settings.Owner()), "Out");
  // The same call closes the window when isOpen is already true.
  m.SettingWindow();
  EXPECT_FALSE(settings.isOpen);
  EXPECT_EQ(State(settings.Owner()), "Close");
}

}  // namespace
