#include "engine/platform/RewardVideoWindow.h"

#include <stdexcept>

#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"

namespace engine::platform {

RewardVideoWindow::~RewardVideoWindow() {
  if (GameObject* layer = layer_.Get()) GameObject::Destroy(layer);
}

void RewardVideoWindow::Build(GameObject& root) {
  GameObject& layer = root.AddChild("PlatformLayer");
  GameObject& window = layer.AddChild("RewardVideo");
  // The dark backdrop is a press target that handles nothing: every press stops on it.
  window.AddComponent<Image>().color = Color{0, 0, 0, 0.92f};
  GameObject& countdown = window.AddChild("Countdown");
  countdown.SetRect(140, 900, 800, 120);
  TextLabel& text = countdown.AddComponent<TextLabel>();
  text.color = Color{1, 1, 1, 1};
  text.fontSize = 56;
  GameObject& close = window.AddChild("CloseBtn");
  close.SetRect(860, 60, 180, 90);
  close.AddComponent<Image>().color = Color{0.3f, 0.3f, 0.3f, 0.9f};
  TextLabel& caption = close.AddComponent<TextLabel>();
  caption.text = "关闭";
  caption.color = Color{1, 1, 1, 1};
  close.AddComponent<Button>().AddListener([this] { ClosePressed(); });
  layer_.Reset(&layer);
  window_.Reset(&window);
  countdown_.Reset(&text);
}

void RewardVideoWindow::Open(Owner owner, const std::string& countdown, std::function<void()> onClose) {
  Loop* loop = Loop::Current();
  if (!loop) throw std::logic_error("a reward video with no loop running");
  GameObject& root = loop->GetScene().Root();
  if (!layer_ || !window_ || !countdown_ || layer_->GetScene() != &loop->GetScene()) {
    // A window broken up from outside, or left in another scene, is made anew.
    if (layer_ && layer_->GetScene() == &loop->GetScene()) GameObject::Destroy(layer_.Get());
    Build(root);
  }
  layer_->SetParent(root);  // last of the root's children: drawn and hit above every screen
  layer_->SetActive(true);
  window_->SetActive(true);
  owner_ = owner;
  onClose_ = std::move(onClose);
  countdown_->text = countdown;
}

void RewardVideoWindow::SetCountdown(Owner owner, const std::string& text) {
  if (IsOpenFor(owner)) countdown_->text = text;
}

void RewardVideoWindow::Close(Owner owner) {
  if (!IsOpenFor(owner)) return;
  owner_ = nullptr;
  onClose_ = nullptr;
  layer_->SetActive(false);
}

bool RewardVideoWindow::IsOpen() const { return owner_ && layer_ && window_ && countdown_ && layer_->ActiveSelf(); }

bool RewardVideoWindow::IsOpenFor(Owner owner) const { return owner && owner == owner_ && IsOpen(); }

void RewardVideoWindow::ClosePressed() {
  std::function<void()> onClose = onClose_;  // the call may open the window for another video
  if (onClose) onClose();
}

}  // namespace engine::platform
