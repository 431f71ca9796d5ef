#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/widgets/TextLabel.h"
#include "game/battle/BattleAttr.h"
#include "game/state/AttrValue.h"

// The window where banked return power buys points of the six primary attributes: per attribute a
// row with its level, the next point's cost and an add and a remove button, above them the return
// power left. The controller's point operations fill it; a standard window over a dimming layer.
class AddPointManager : public engine::Behaviour {
 public:
  static constexpr int kRows = 6;

  engine::Ref<engine::GameObject> overLayer;
  engine::Ref<engine::TextLabel> playerPoint;
  engine::Ref<engine::TextLabel> levelText;
  engine::Ref<engine::TextLabel> goldlText;
  engine::Ref<engine::TextLabel> level2Text;
  engine::Ref<engine::TextLabel> gold2Text;
  engine::Ref<engine::TextLabel> level3Text;
  engine::Ref<engine::TextLabel> gold3Text;
  engine::Ref<engine::TextLabel> level4Text;
  engine::Ref<engine::TextLabel> gold4Text;
  engine::Ref<engine::TextLabel> level5Text;
  engine::Ref<engine::TextLabel> gold5Text;
  engine::Ref<engine::TextLabel> level6Text;
  engine::Ref<engine::TextLabel> gold6Text;
  // The row of each primary attribute, 体质 2000 in row 0 to 幸运 2005 in row 5.
  static const engine::OrderedMap<Battle::BattleAttr, int> _list;
  std::array<engine::Ref<engine::GameObject>, kRows> addBtn;
  std::array<engine::Ref<engine::GameObject>, kRows> delBtn;

  // Per row: the add button while the attribute is below 100 points, the remove button while its
  // points are above 0 and differ from the saved points.
  void Ref(const Data::AttrValue& points);
  void Add(bool show, int row);
  void Del(bool show, int row);
  void Open();
  void Close();

  // A row's level and cost labels (unset for a row outside 0 to 5).
  engine::Ref<engine::TextLabel> LevelText(int row) const;
  engine::Ref<engine::TextLabel> CostText(int row) const;
};
