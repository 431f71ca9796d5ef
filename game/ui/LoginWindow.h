#pragma once
#include "engine/core/Behaviour.h"

namespace UI {

// The login screen that follows the loading screen. It fades itself in and out (no dimming
// layer); its sign-in button comes with the platform login.
class LoginWindow : public engine::Behaviour {
 public:
  void Open();
  void Close();
};

}  // namespace UI
