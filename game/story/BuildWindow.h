#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/TextLabel.h"

namespace engine {
class Typewriter;
}
namespace UI {
class TownSelectButton;
}

// A second dialogue window with a title line, set up in the scene and opened by no code yet. It
// opens and closes like the game's standard windows and follows its text's typewriter, so that a
// tap can first skip the typing.
class BuildWindow : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<engine::TextLabel> nameText;
  engine::Ref<engine::TextLabel> infoText;
  engine::Ref<engine::GameObject> btnList;
  engine::Typewriter* _tap = nullptr;
  bool _playEnd = true;

  ~BuildWindow() override;
  // Takes infoText's typewriter and follows it: typing clears _playEnd, the whole text sets it.
  void OnFirstFrame() override;

  void SetTitle(const std::string& title);
  void SetText(const std::string& desc);
  UI::TownSelectButton& SetButton(int index, int quantity, const std::string& text);
  void Open();
  void Close();
  bool GetPlayEnd() const { return _playEnd; }
  void SkipPlay();
};
