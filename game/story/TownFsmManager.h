#pragma once
#include <deque>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ChartWindow;
class GameManager;

// The host of a town story, on the story's object: what the town actions reach the game through.
// The launcher sets the dialogue window, the game-flow controller and the end callback; the
// attribute and favour actions queue their coloured lines here for the next dialogue to show.
class TownFsmManager : public engine::Component {
 public:
  using 结束 = std::function<void()>;

  engine::Ref<ChartWindow> chartWindow;
  engine::Ref<GameManager> gameManager;
  bool isNpc = true;  // read by nothing
  int attrIndex = 0;  // read by nothing
  std::deque<std::string> attrList;
  结束 结束事件;

  // Calls the end callback when one is set.
  void End() const;
  // Closes the dialogue window when it is open.
  void CloseDialogue() const;
};
