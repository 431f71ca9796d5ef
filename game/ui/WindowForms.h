#pragma once
#include <string>

namespace engine {
class GameObject;
}

namespace UI {

// The ways a window of the game opens and closes. Every screen is an object with an animator and
// a canvas group: it is shown by activating it, letting it take input and playing a named state,
// and hidden by stopping its input and playing another (the object stays active).
class WindowForms {
 public:
  // Lets the object take input (or not): its canvas group's interactable and blocks-presses flags.
  static void TakeInput(engine::GameObject& object, bool take);
  // Plays an animation state on the object's animator.
  static void Play(engine::GameObject& object, const std::string& state);
  static void ActivateIfInactive(engine::GameObject& object);

  // Standard window: the layer fades in, the window pops out ("Out"); closing plays "Close" on the
  // window and "FadeOut" on the layer, each only when active. A null layer is skipped.
  static void OpenStandard(engine::GameObject& window, engine::GameObject* layer);
  static void CloseStandard(engine::GameObject& window, engine::GameObject* layer);
  // The window's own half of the standard form, and the layer's half.
  static void OpenWindowHalf(engine::GameObject& window);
  static void CloseWindowHalf(engine::GameObject& window);
  static void FadeInLayer(engine::GameObject& layer);
  static void FadeOutLayer(engine::GameObject& layer);

  // Self-fading screen (no layer): "FadeIn" / "FadeOut"; closing only when active.
  static void OpenSelfFading(engine::GameObject& screen);
  static void CloseSelfFading(engine::GameObject& screen);

  // Fading window with layer: as the standard window, but the window fades in too; closing fades
  // both out (each only when active).
  static void OpenFadingWithLayer(engine::GameObject& window, engine::GameObject* layer);
  static void CloseFadingWithLayer(engine::GameObject& window, engine::GameObject* layer);

  // Toast: the layer fades, the toast slides.
  static void OpenToast(engine::GameObject& toast, engine::GameObject* layer);
  static void CloseToast(engine::GameObject& toast, engine::GameObject* layer);

  // Bare object.
  static void OpenBare(engine::GameObject& object);
  static void CloseBare(engine::GameObject& object);
};

}  // namespace UI
