#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerInput.h"
#include "engine/platform/RewardVideoWindow.h"
#include "engine/widgets/TextLabel.h"

// What the tests of the ad stand-ins share: one engine on 1 ms frames, the calls the stand-in made
// into the test's listeners (each marked " (other thread)" when it came off the main thread), and
// the reward-video window as a player sees it.
class AdRecorder {
 public:
  explicit AdRecorder(engine::Engine::Options options = {}) : e(std::move(options)) {
    e.GetLoop().SetTargetFrameRate(1000);
  }

  void Note(const std::string& call) {
    calls.push_back(call + (e.GetApp().OnMainThread() ? "" : " (other thread)"));
  }
  double NowMs() { return e.GetLoop().Time() * 1000; }
  void Wait(double ms) { e.GetLoop().RunFor(ms); }

  engine::GameObject* Window() { return e.GetScene().Find(engine::platform::RewardVideoWindow::kPath); }
  bool WindowShown() { return Window() && Window()->ActiveInHierarchy(); }
  // The countdown's text, or "(closed)".
  std::string Countdown() {
    if (!WindowShown()) return "(closed)";
    return Window()->Find("Countdown")->GetComponent<engine::TextLabel>()->text;
  }
  // A player's press on the close button, where it lies on the screen.
  void PressClose() {
    engine::PointerInput pointer(e.GetScene());
    pointer.Tap(Window()->Find("CloseBtn")->WorldRect().Center());
  }

  engine::Engine e;
  std::vector<std::string> calls;
};
