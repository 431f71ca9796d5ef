#pragma once
#include <queue>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"

namespace UI {

// The error window: shows one error text at a time, fading in over a dimming layer. Texts that
// arrive while one is showing wait in a queue; closing the window shows the next one. The close
// button stays disabled for the first 400 ms of each text, so a stray tap cannot dismiss it unread.
class ExceptionWindow : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<engine::TextLabel> text;
  engine::Ref<engine::Button> closeBtn;

  // Queues the text and shows it, or leaves it for the close of the text showing now.
  void PushExp(const std::string& error);
  engine::Routine Open();
  // Bound to the close button.
  engine::Routine Close();

  // Idle, then for each text: opening (close button still disabled), shown, closing.
  enum class Phase { Idle, Opening, Shown, Closing };
  Phase GetPhase() const { return _phase; }
  std::size_t Queued() const { return _expQueue.size(); }

 private:
  std::queue<std::string> _expQueue;
  // From taking a text until its close has run, no other text may replace it.
  Phase _phase = Phase::Idle;
};

}  // namespace UI
