#pragma once
#include <queue>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/TextLabel.h"

namespace UI {

// The toast: up to three short lines that slide in over a dimming layer and close themselves
// after 360 frames. A new toast replaces the lines of the one showing and starts the count again.
class MsgDialog : public engine::Behaviour {
 public:
  static constexpr int LastMax = 360;

  engine::Ref<engine::TextLabel> msgText0;
  engine::Ref<engine::TextLabel> msgText1;
  engine::Ref<engine::TextLabel> msgText2;
  engine::Ref<engine::GameObject> overLayer;

  void Open(const std::string& text);
  void Open(const std::string& text, const std::string& text2);
  void Open(const std::string& text, const std::string& text2, const std::string& text3);
  void Close();

  void OnFrame(float dt) override;

  // Frames left until the toast closes itself; 0 when not counting.
  int Last() const { return _last; }

 private:
  void Show(const std::string& text, const std::string* text2, const std::string* text3);
  static void SetLine(const engine::Ref<engine::TextLabel>& line, const std::string* text);

  int _last = 0;
  std::queue<std::string> _msgQueue;
};

}  // namespace UI
