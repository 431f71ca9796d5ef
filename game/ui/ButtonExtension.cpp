#include "game/ui/ButtonExtension.h"

#include "engine/core/Ref.h"

namespace Utils {

void ButtonExtension::OnPointerDown() {
  isDown = true;
  downTime = 0;
}

void ButtonExtension::OnPointerUp() { isDown = false; }

void ButtonExtension::OnPointerExit() {
  isDown = false;
  isPress = false;
}

void ButtonExtension::OnPointerClick() {
  if (isPress)
    isPress = false;
  else
    ++clickTimes;
}

void ButtonExtension::OnFrame(float dt) {
  if (isDown) {
    if (responseOnceByPress && isPress) return;
    downTime += dt;
    if (downTime > pressDurationTime) {
      isPress = true;
      // The handler may close the window this button is on: call a copy, and stop if it did.
      auto press = onPress;
      engine::Ref<ButtonExtension> alive(this);
      Invoke(press);
      if (!alive) return;
    }
  }
  if (clickTimes >= 1) {
    clickIntervalTime += dt;
    if (clickIntervalTime >= doubleClickIntervalTime) {
      // Reset first and call a copy: the handler may destroy this button.
      auto handler = clickTimes >= 2 ? onDoubleClick : onClick;
      clickIntervalTime = 0;
      clickTimes = 0;
      Invoke(handler);
    }
  }
}

}  // namespace Utils
