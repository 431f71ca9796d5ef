/*
 * Turns loading-status events into a caption and an eased progress bar. Init subscribes Change,
 * which passes each event to SetPer; that sets the range of the ease, and OnFrame then draws it
 * step by step.
 */
#include "game/ui/LoadingWindow.h"

#include "engine/core/Easing.h"
#include "engine/core/GameObject.h"
#include "game/ui/WindowForms.h"

namespace UI {

void LoadingWindow::Init() { EventManager::Register(this, &LoadingWindow::Change); }

void LoadingWindow::Change(const Event::Sys::UpdateLoadingStatus& status) { SetPer(status.Str, status.Per); }

void LoadingWindow::SetPer(const std::string& caption, int percent) {
  // The new ease starts at the previous target: 40 followed by 70 runs from 0.4 to 0.7.
  upPer = targetPer;
  targetPer = static_cast<float>(percent) / 100.f;
  playPer = 0;
  if (loadingStrGUI) loadingStrGUI->text = caption;
}

float LoadingWindow::EaseInOutQuad(float t, float b, float c, float d) { return engine::Easing::InOutQuad(t, b, c, d); }

void LoadingWindow::OnFrame(float) {
  if (playPer >= 1) return;
  if (loadingPer) loadingPer->SetValue(EaseInOutQuad(playPer, upPer, targetPer - upPer, 1));
  // Advances per frame, whatever the frame time. The last draw uses 13 × 0.075 = 0.975; then
  // playPer passes 1 and the bar rests.
  playPer += 0.075f;
}

void LoadingWindow::Open() { WindowForms::OpenSelfFading(Owner()); }

void LoadingWindow::Close() { WindowForms::CloseSelfFading(Owner()); }

void LoadingWindow::CloseAndFadeOut() {
  WindowForms::TakeInput(Owner(), false);
  WindowForms::Play(Owner(), "FadeOut");
  EventManager::Broadcast(EndAnim{});
}

}  // namespace UI
