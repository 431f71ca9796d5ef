#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"

namespace engine {
class Typewriter;
}
namespace UI {
class TownSelectButton;
}

// The town's dialogue window: the story text, the option buttons, one attribute line, and the
// speaker's name plate and portrait on the left (a partner) or on the right (the protagonist).
// Open and closed by fading, with its dimming layer; open while it takes presses.
class ChartWindow : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<engine::Image> figureImage;  // not used by code
  engine::Ref<engine::TextLabel> infoText;
  engine::Ref<engine::GameObject> btnList;
  engine::Ref<engine::TextLabel> leftName;
  engine::Ref<engine::GameObject> leftNameObject;
  engine::Ref<engine::TextLabel> rightName;
  engine::Ref<engine::GameObject> rightNameObject;
  engine::Ref<engine::Image> leftImage;
  engine::Ref<engine::Image> rightImage;
  engine::Ref<engine::TextLabel> addAttr;
  engine::Typewriter* _tap = nullptr;  // never assigned
  bool _playEnd = true;

  bool IsOpen() const;
  void Open();
  // Fades out the window and its layer, whether open or not.
  void Close();
  // The text (through infoText's typewriter when it has one); every option button hidden.
  void SetText(const std::string& desc);
  UI::TownSelectButton& SetButton(int index, int quantity, const std::string& text);
  void SetAddAttr(const std::string& input);
  void ClearAddAttr();
  // The portrait by its picture's path; an empty path shows none.
  void SetLeft(const std::string& nameInput, const std::string& avatarInput);
  void SetRight(const std::string& nameInput, const std::string& avatarInput);
  void SetNone();
  bool GetPlayEnd() const { return _playEnd; }
  void SkipPlay() { _playEnd = true; }
};
