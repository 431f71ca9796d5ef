#include "game/scene/LoadingWindowBuilder.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "game/scene/UiParts.h"

namespace {

constexpr engine::Color kNight{0.08f, 0.09f, 0.16f, 1};
constexpr engine::Color kBarBack{0.25f, 0.25f, 0.32f, 1};
constexpr engine::Color kBarFill{0.85f, 0.62f, 0.25f, 1};

engine::GameObject& Screen(engine::GameObject& canvas, const char* name) {
  auto& screen = UiParts::Window(canvas, name, {0, 0, 1080, 1920});
  screen.GetComponent<engine::Image>()->color = kNight;
  UiParts::Label(screen, "Title", "深渊边境", {90, 560, 900, 160}, 96);
  return screen;
}

}  // namespace

UI::LoadingWindow& LoadingWindowBuilder::Build(engine::GameObject& canvas) {
  auto& window = Screen(canvas, "LoadingWindow");
  auto& bar = window.AddChild("LoadingPer");
  bar.SetRect(140, 1500, 800, 36);
  bar.AddComponent<engine::Image>().color = kBarBack;
  auto& slider = bar.AddComponent<engine::Slider>();
  auto& fill = bar.AddChild("Fill").AddComponent<engine::Image>();
  fill.color = kBarFill;
  fill.raycastTarget = false;
  fill.fillAmount = 0;
  auto& caption = UiParts::Label(window, "LoadingStr", "", {90, 1560, 900, 80}, 36);

  auto& loading = window.AddComponent<UI::LoadingWindow>();
  loading.loadingPer = &slider;
  loading.loadingStrGUI = &caption;
  // The bar's fill follows the slider.
  engine::Ref<engine::Image> fillRef(&fill);
  slider.onValueChanged = [fillRef](float v) {
    if (fillRef) fillRef->fillAmount = v;
  };
  return loading;
}

UI::LoginWindow& LoadingWindowBuilder::BuildLogin(engine::GameObject& canvas) {
  auto& window = Screen(canvas, "LoginWindow");
  UiParts::Label(window, "Hint", "点击按钮登录游戏", {90, 1260, 900, 60}, 34);
  UiParts::CaptionedButton(window, "LoginBtn", "登录", {340, 1360, 400, 120});
  // Active but transparent and taking no input: a self-fading screen fades itself in.
  UiParts::StartHidden(window, true);
  return window.AddComponent<UI::LoginWindow>();
}
