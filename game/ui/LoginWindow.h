#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"

namespace UI {

// The login screen that follows the loading screen. It fades itself in and out (no dimming
// layer); its sign-in button starts the login sequence of the controller. Two backgrounds: the
// old one shows at start, the new one once the game has been entered.
class LoginWindow : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> QuilloLoginBtn;
  engine::Ref<engine::GameObject> oldBackground;
  engine::Ref<engine::GameObject> newBackground;

  void Open();
  void Close();
  // Shows the old background (true) or the new one (false) and hides the other; an object is only
  // switched when its state differs.
  void ChangeBackground(bool old);
};

}  // namespace UI
