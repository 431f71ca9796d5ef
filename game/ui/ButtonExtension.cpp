#include "game/ui/ButtonExtension.h"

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
      Invoke(onPress);
    }
  }
  if (clickTimes >= 1) {
    clickIntervalTime += dt;
    if (clickIntervalTime >= doubleClickIntervalTime) {
      Invoke(clickTimes >= 2 ? onDoubleClick : onClick);
      clickIntervalTime = 0;
      clickTimes = 0;
    }
  }
}

}  // namespace Utils
