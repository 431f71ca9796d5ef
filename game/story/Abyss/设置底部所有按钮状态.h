#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/story/AbyssAction.h"

namespace Fsm::Abyss {

// The bottom buttons: shows them by its mode, binds the centre one to 继续探索事件 and the right
// one to 探索周围事件 (an unset event leaves its button without a handler), and hides the newest
// card's options. A bound button plays the click sound, sends its event, then runs a curse step;
// the two answer one press between them: the first unbinds both at once.
class 设置底部所有按钮状态 : public AbyssAction {
 public:
  std::int32_t 是否显示 = 0;
  std::optional<std::string> 继续探索事件;
  std::optional<std::string> 探索周围事件;
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
