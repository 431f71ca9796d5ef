#pragma once
#include "engine/core/GameObject.h"
#include "game/ui/LoadingWindow.h"
#include "game/ui/LoginWindow.h"

// The loading screen (visible from the start, over everything but the error window) and the
// login screen behind it.
class LoadingWindowBuilder {
 public:
  static UI::LoadingWindow& Build(engine::GameObject& canvas);
  static UI::LoginWindow& BuildLogin(engine::GameObject& canvas);
};
