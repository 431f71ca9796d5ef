#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/TextLabel.h"

namespace engine::platform {

// The one full-screen window in which the ad stand-ins play their videos: `PlatformLayer/RewardVideo`,
// drawn above every screen of the running loop's scene and taking every press, with the text
// `Countdown` and the button `CloseBtn` "关闭", pressable at all times. One video at a time owns it:
// the latest to open it; only the owner changes its text or closes it. Built on first use and
// hidden, not destroyed, when closed.
class RewardVideoWindow {
 public:
  using Owner = const void*;
  static constexpr const char* kPath = "PlatformLayer/RewardVideo";

  RewardVideoWindow() = default;
  ~RewardVideoWindow();
  RewardVideoWindow(const RewardVideoWindow&) = delete;
  RewardVideoWindow& operator=(const RewardVideoWindow&) = delete;

  // Shows the window for `owner` on top of everything, with the countdown text; a press of the close
  // button calls `onClose`. A std::logic_error when no loop runs.
  void Open(Owner owner, const std::string& countdown, std::function<void()> onClose);
  void SetCountdown(Owner owner, const std::string& text);
  void Close(Owner owner);
  bool IsOpenFor(Owner owner) const;
  bool IsOpen() const;

 private:
  void Build(GameObject& root);
  void ClosePressed();

  Ref<GameObject> layer_;
  Ref<GameObject> window_;
  Ref<TextLabel> countdown_;
  Owner owner_ = nullptr;
  std::function<void()> onClose_;
};

}  // namespace engine::platform
