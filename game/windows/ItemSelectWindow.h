#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"
#include "game/windows/OfficeCard.h"

namespace UI::Refining {

class RefiningWindow;

// The smithy's quantity picker: how many pieces of one material stack to feed the slotted piece,
// with the progress they would bring. More than the next star needs may be chosen; OK takes input
// only while at least one piece is chosen.
class ItemSelectWindow : public engine::Behaviour {
 public:
  static constexpr const char* logTag = "ItemSelectWindow";

  engine::Ref<engine::GameObject> overLayer;
  // The material: its picture, frame, name and quantity label.
  engine::Ref<OfficeCard> icon;
  engine::Ref<engine::Slider> refiningValue;
  engine::Ref<engine::TextLabel> refiningText;
  engine::Ref<RefiningWindow> refiningWindow;
  engine::Ref<engine::Button> okButton;

  void Open();
  void Close();
  // The texts, the slider and the OK button for the pieces chosen.
  void Ref();
  // The stack's position and id, the piece's progress, the points per material piece, the points
  // the next star needs and the stack's size; none chosen.
  void Set(int itemIndex, int id, int have, int perPiece, int need, int stack);
  void Add();
  void Del();
  // As many pieces as fill the next star, at most the stack; none for a material worth no points.
  void SetMax();
  // Closes and hands the chosen count to the refining window.
  void Ok();

  int Chosen() const { return _已添加数量; }

 private:
  int _itemIndex = -1;
  int _id = -1;
  int _已有精炼值 = 0;
  int _添加的精炼值 = 0;
  int _最大精炼值 = 0;
  int _剩余数量 = 0;
  int _已添加数量 = 0;
};

}  // namespace UI::Refining
