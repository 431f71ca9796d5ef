/*
 * Keeps the busy overlay up while the queue holds entries; the length of the queue matters and its
 * values are not read back. The first Open shows the overlay and the last Close hides it in
 * delayed steps. Since an Open can run during those delays, Close checks after each one that its
 * hide is still the current one.
 */
#include "game/ui/LoadDataWindow.h"

#include "engine/log/Log.h"
#include "engine/tasks/Wait.h"
#include "game/ui/WindowForms.h"

namespace UI {

void LoadDataWindow::Open(int kind) {
  if (_loadQueue.empty()) {
    WindowForms::OpenFadingWithLayer(Owner(), overLayer.Get());
    switch (kind) {
      case kServer: rsl = "正在与服务器进行通信"; break;
      case kLoading: rsl = "正在加载,请稍后"; break;
      case kWorking: rsl = "正在执行操作,请稍后"; break;
      default: break;
    }
    _count = 0;
    _open = true;
    ++_shown;
    ShowCaption();
  }
  _loadQueue.push(kind);
}

engine::Routine LoadDataWindow::Close() {
  if (_loadQueue.empty()) {
    engine::Log::Warning("[LoadDataWindow] 没有未释放的占用,忽略这次关闭");
    co_return;
  }
  _loadQueue.pop();
  if (!_loadQueue.empty()) co_return;
  // Remembered before the first delay. If this is 3 and an Open arrives while waiting, _shown
  // becomes 4 and this hide stops, even when that newer hold has already been released.
  const std::uint64_t shownAs = _shown;
  _open = false;
  _count = 0;
  co_await engine::Delay(10);
  // An Open that came in meanwhile owns the overlay now: leave it shown and taking input.
  if (!MayHide(shownAs)) co_return;
  engine::GameObject& self = Owner();
  if (self.ActiveInHierarchy()) WindowForms::Play(self, "Close");
  if (overLayer && overLayer->ActiveInHierarchy()) WindowForms::Play(*overLayer, "FadeOut");
  co_await engine::Delay(300);
  if (!MayHide(shownAs)) co_return;
  if (self.ActiveInHierarchy()) WindowForms::TakeInput(self, false);
  if (overLayer && overLayer->ActiveInHierarchy()) WindowForms::TakeInput(*overLayer, false);
}

void LoadDataWindow::OnFrame(float) {
  if (!_open) return;
  // _wait climbs from 0 to 13 over 13 frames and the 14th changes the dots, which go from none to
  // five and back to none.
  if (_wait <= 12) {
    ++_wait;
  } else {
    _wait = 0;
    if (_count >= 5)
      _count = 0;
    else
      ++_count;
  }
  ShowCaption();
}

void LoadDataWindow::ShowCaption() {
  if (text) text->text = rsl + std::string(static_cast<std::size_t>(_count), '.');
}

}  // namespace UI
