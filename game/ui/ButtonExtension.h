#pragma once
#include <functional>

#include "engine/core/Behaviour.h"

namespace Utils {

// Sits beside a button and tells a single click, a double click and a long press apart. A click
// is reported only once the double-click interval has passed without a second one, so a single
// click arrives half a second late; the click that ends a long press is not counted.
class ButtonExtension : public engine::Behaviour {
 public:
  float pressDurationTime = 1;
  bool responseOnceByPress = false;
  float doubleClickIntervalTime = 0.5f;
  std::function<void()> onDoubleClick;
  std::function<void()> onPress;
  std::function<void()> onClick;

  bool isDown = false;
  bool isPress = false;
  float downTime = 0;
  float clickIntervalTime = 0;
  int clickTimes = 0;

  bool HandlesPointer() const override { return true; }
  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerExit() override;
  void OnPointerClick() override;
  void OnFrame(float dt) override;

 private:
  static void Invoke(const std::function<void()>& event) {
    if (event) event();
  }
};

}  // namespace Utils
