/*
 * Opens and closes windows by combining three small steps: activate the object, switch its canvas
 * group's input flags and play a named animator state. Opening a window activates it first,
 * because an inactive object's animator would not run the state. Closing leaves it active so that
 * the closing animation can be seen, and stops input at once so that it takes no presses
 * meanwhile. Toasts are not activated here, and bare objects are only switched on or off.
 */
#include "game/ui/WindowForms.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/CanvasGroup.h"

namespace UI {

void WindowForms::TakeInput(engine::GameObject& object, bool take) {
  auto& group = object.GetOrAddComponent<engine::CanvasGroup>();
  group.interactable = take;
  group.blocksRaycasts = take;
}

void WindowForms::Play(engine::GameObject& object, const std::string& state) {
  object.GetOrAddComponent<engine::Animator>().Play(state);
}

void WindowForms::ActivateIfInactive(engine::GameObject& object) {
  if (!object.ActiveSelf()) object.SetActive(true);
}

void WindowForms::OpenWindowHalf(engine::GameObject& window) {
  ActivateIfInactive(window);
  TakeInput(window, true);
  Play(window, "Out");
}

void WindowForms::CloseWindowHalf(engine::GameObject& window) {
  // Tests activity, not whether the window is open: a window closed earlier is still active and
  // plays "Close" again, while one under an inactive parent is left alone.
  if (!window.ActiveInHierarchy()) return;
  TakeInput(window, false);
  Play(window, "Close");
}

void WindowForms::FadeInLayer(engine::GameObject& layer) {
  ActivateIfInactive(layer);
  TakeInput(layer, true);
  Play(layer, "FadeIn");
}

void WindowForms::FadeOutLayer(engine::GameObject& layer) {
  if (!layer.ActiveInHierarchy()) return;
  TakeInput(layer, false);
  Play(layer, "FadeOut");
}

void WindowForms::OpenStandard(engine::GameObject& window, engine::GameObject* layer) {
  ActivateIfInactive(window);
  if (layer) FadeInLayer(*layer);
  TakeInput(window, true);
  Play(window, "Out");
}

void WindowForms::CloseStandard(engine::GameObject& window, engine::GameObject* layer) {
  CloseWindowHalf(window);
  // The layer is handled apart from the window, so it fades out even if the window was inactive.
  if (layer) FadeOutLayer(*layer);
}

void WindowForms::OpenSelfFading(engine::GameObject& screen) {
  ActivateIfInactive(screen);
  TakeInput(screen, true);
  Play(screen, "FadeIn");
}

void WindowForms::CloseSelfFading(engine::GameObject& screen) {
  if (!screen.ActiveInHierarchy()) return;
  TakeInput(screen, false);
  Play(screen, "FadeOut");
}

void WindowForms::OpenFadingWithLayer(engine::GameObject& window, engine::GameObject* layer) {
  ActivateIfInactive(window);
  if (layer) FadeInLayer(*layer);
  TakeInput(window, true);
  Play(window, "FadeIn");
}

void WindowForms::CloseFadingWithLayer(engine::GameObject& window, engine::GameObject* layer) {
  CloseSelfFading(window);
  if (layer) FadeOutLayer(*layer);
}

// Both objects must already be active for the toast to be seen.
void WindowForms::OpenToast(engine::GameObject& toast, engine::GameObject* layer) {
  if (layer) {
    TakeInput(*layer, true);
    Play(*layer, "FadeIn");
  }
  TakeInput(toast, true);
  Play(toast, "Sliding In");
}

void WindowForms::CloseToast(engine::GameObject& toast, engine::GameObject* layer) {
  if (layer) {
    TakeInput(*layer, false);
    Play(*layer, "FadeOut");
  }
  TakeInput(toast, false);
  Play(toast, "Sliding Out");
}

void WindowForms::OpenBare(engine::GameObject& object) { object.SetActive(true); }

void WindowForms::CloseBare(engine::GameObject& object) { object.SetActive(false); }

}  // namespace UI
