/*
 * Builds two full screen windows of 1080 by 1920: a loading screen with a progress gauge and
 * caption, left as created, and a login screen that starts hidden. Both paint the window's own
 * image dark, add their parts as children and store references in the component on the window. The
 * login button gets no listener here, only a reference in the login component.
 */
#include "game/scene/LoadingWindowBuilder.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "game/scene/UiParts.h"

namespace {

constexpr engine::Color kNight{0.08f, 0.09f, 0.16f, 1};
constexpr engine::Color kDusk{0.16f, 0.12f, 0.22f, 1};
constexpr engine::Color kBarBack{0.25f, 0.25f, 0.32f, 1};
constexpr engine::Color kBarFill{0.85f, 0.62f, 0.25f, 1};

// Recolours the image that UiParts::Window puts on the window; that image must exist, as the
// lookup result is used unchecked.
engine::GameObject& Screen(engine::GameObject& canvas, const char* name) {
  auto& screen = UiParts::Window(canvas, name, {0, 0, 1080, 1920});
  screen.GetComponent<engine::Image>()->color = kNight;
  UiParts::Label(screen, "Title", "深渊边境", {90, 560, 900, 160}, 96);
  return screen;
}

}  // namespace

UI::LoadingWindow& LoadingWindowBuilder::Build(engine::GameObject& canvas) {
  auto& window = Screen(canvas, "LoadingWindow");
  auto& slider = UiParts::Gauge(window, "LoadingPer", {140, 1500, 800, 36}, kBarBack, kBarFill);
  auto& caption = UiParts::Label(window, "LoadingStr", "", {90, 1560, 900, 80}, 36);

  auto& loading = window.AddComponent<UI::LoadingWindow>();
  // The gauge starts under an empty caption; later updates reach both through these two
  // references.
  loading.loadingPer = &slider;
  loading.loadingStrGUI = &caption;
  return loading;
}

UI::LoginWindow& LoadingWindowBuilder::BuildLogin(engine::GameObject& canvas) {
  auto& window = UiParts::Window(canvas, "LoginWindow", {0, 0, 1080, 1920});
  window.GetComponent<engine::Image>()->color = kNight;
  auto& login = window.AddComponent<UI::LoginWindow>();
  // The old background shows until the game is entered; the new one from then on.
  login.oldBackground = &UiParts::Picture(window, "oldBackground", "UI/Login/old", {0, 0, 1080, 1920}, kNight).Owner();
  login.newBackground = &UiParts::Picture(window, "newBackground", "UI/Login/new", {0, 0, 1080, 1920}, kDusk).Owner();
  // Both backgrounds fill the window and the new one is added last, so leaving it active would
  // cover the old one.
  login.newBackground->SetActive(false);
  // Title, hint and button are added after the backgrounds so that they lie above them.
  UiParts::Label(window, "Title", "深渊边境", {90, 560, 900, 160}, 96);
  UiParts::Label(window, "Hint", "点击按钮登录游戏", {90, 1260, 900, 60}, 34);
  login.QuilloLoginBtn = &UiParts::CaptionedButton(window, "LoginBtn", "登录", {340, 1360, 400, 120});
  // Active but transparent and taking no input: a self-fading screen fades itself in.
  UiParts::StartHidden(window, true);
  return login;
}
