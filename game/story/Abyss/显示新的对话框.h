#pragma once
#include <optional>
#include <vector>

#include "game/story/Abyss/对话按钮组.h"
#include "game/story/AbyssAction.h"

namespace Fsm::Abyss {

// A dialogue card: a new newest card in the log with the state's text and one button per option.
// A lone option without caption is a "继续" that plays the click sound and sends its event; every
// other option runs a curse step, then the click sound, then sends its event. The card answers one
// press: the first hides its options at once, any later one does nothing.
class 显示新的对话框 : public AbyssAction {
 public:
  std::optional<std::vector<对话按钮组>> 选项;
  void OnEnter() override;
};

}  // namespace Fsm::Abyss
