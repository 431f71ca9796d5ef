#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"
#include "game/events/EventManager.h"
#include "game/events/SysEvents.h"

namespace UI {

// The loading screen shown from the start: a caption and a progress bar that eases to each new
// percentage over 14 frames. It fades itself in and out (no dimming layer).
class LoadingWindow : public engine::Behaviour {
 public:
  // Sent when the loading window starts to fade out.
  struct EndAnim : EventManager::IEvent {};

  engine::Ref<engine::Slider> loadingPer;
  engine::Ref<engine::TextLabel> loadingStrGUI;
  float upPer = 0;
  float targetPer = 0;
  float playPer = 1;  // 1: idle

  // Lets the loaders' progress payloads reach the bar.
  void Init();
  void Change(const Event::Sys::UpdateLoadingStatus& status);
  void SetPer(const std::string& caption, int percent);
  static float EaseInOutQuad(float t, float b, float c, float d);

  void Open();
  void Close();
  void CloseAndFadeOut();

  void OnFrame(float dt) override;
};

}  // namespace UI
