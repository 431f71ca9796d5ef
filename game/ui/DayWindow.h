#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/Typewriter.h"

namespace UI {

// The day window: a title and the day's text, revealed by a typewriter, over a dimming layer,
// with two buttons (each with a caption, an extra object and a second label). It knows whether
// the typewriter has finished, so that a tap first skips the typing and only then closes it.
class DayWindow : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<engine::TextLabel> nameText;
  engine::Ref<engine::TextLabel> infoText;
  engine::Ref<engine::Button> button1;
  engine::Ref<engine::TextLabel> button1infoText;
  engine::Ref<engine::GameObject> button1go;
  engine::Ref<engine::TextLabel> button1Text;
  engine::Ref<engine::Button> button2;
  engine::Ref<engine::TextLabel> button2infoText;
  engine::Ref<engine::GameObject> button2go;
  engine::Ref<engine::TextLabel> button2Text;

  ~DayWindow() override;

  // Takes the typewriter of infoText and follows its start and end.
  void OnFirstFrame() override;

  // Puts the text into infoText through the typewriter.
  void ShowInfo(const std::string& text);
  bool GetPlayEnd() const { return _playEnd; }
  // Shows the whole text now.
  void SkipPlay();
  // One button, "点击继续", without the extra objects.
  void OnlyContinue();

  void Open();
  void Close();

 private:
  engine::Typewriter* Tap();

  engine::Ref<engine::Typewriter> _tap;
  bool _playEnd = true;
};

}  // namespace UI
