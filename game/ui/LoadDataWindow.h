#pragma once
#include <cstdint>
#include <queue>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/widgets/TextLabel.h"

namespace UI {

// The busy overlay: a caption with growing dots over a dimming layer, shown while a sequence must
// block the screen. Callers pair Open and Close; holds nest, so only the first Open of a run shows
// the overlay and sets its caption, and only the Close that releases the last hold hides it.
class LoadDataWindow : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<engine::TextLabel> text;

  // Caption kinds of Open.
  static constexpr int kServer = 1;
  static constexpr int kWorking = 2;
  static constexpr int kLoading = 3;

  // Adds one hold; the first one shows the overlay with the caption of its kind (1 talking to the
  // server, 2 working, 3 loading; any other kind keeps the previous caption).
  void Open(int kind);
  // Releases one hold; the last one hides the overlay over 310 ms. A release with no hold
  // outstanding changes nothing. Nobody awaits it.
  engine::Routine Close();

  // Every frame while open: the caption's dots.
  void OnFrame(float dt) override;

  bool IsOpen() const { return _open; }
  std::size_t Holds() const { return _loadQueue.size(); }

 private:
  // Whether a hide that began when the overlay was shown as `shownAs` may still go on.
  bool MayHide(std::uint64_t shownAs) const { return _loadQueue.empty() && shownAs == _shown; }
  void ShowCaption();

  bool _open = false;
  int _count = 0;
  int _wait = 0;
  std::string rsl = "正在与服务器进行通信";
  std::queue<int> _loadQueue;
  // Counts the times the overlay was shown, so a hide that is overtaken by a new Open stops.
  std::uint64_t _shown = 0;
};

}  // namespace UI
