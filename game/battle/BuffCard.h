#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"

namespace UI {

// One buff row of the unit panel: the buff's text, its rounds left, the frame of its quality and
// a mark when the buff is a negative one.
class BuffCard : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> buffName;
  engine::Ref<engine::Image> buffIcon;
  engine::Ref<engine::TextLabel> round;
  engine::Ref<engine::Image> background;
  int buffID = 0;
  int remainingRounds = -1;

  void SetBuffName(const std::string& text);
  // The frame of the buff quality (none when the quality has no frame).
  void SetLevel(int quality);
  // Shows the negative mark exactly when `negative`.
  void SetF(bool negative);
  // "∞回合" for a negative count, else "{n}回合".
  void SetRound(int rounds);
  // The row's text for a buff: name, two spaces, the attribute's name, a space, then the value as
  // a signed percent between -1 and 1 exclusive, else as it is ("振奋  攻击力 +15%", "虚弱  防御 -5").
  static std::string Text(const std::string& name, const std::string& attrName, double value);
};

}  // namespace UI
