#pragma once
#include <stdexcept>
#include <string>

#include "engine/core/Ref.h"

namespace SceneRef {

// A scene reference the controller cannot go on without: a missing one is an error naming it.
template <class T>
T& Need(const engine::Ref<T>& ref, const char* what) {
  if (!ref) throw std::runtime_error(std::string("[GM] ") + what + "组件未绑定!");
  return *ref.Get();
}

}  // namespace SceneRef
