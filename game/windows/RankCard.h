#pragma once
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"

namespace UI {

// A row of the leaderboard window (template "RankCard"): a player's place drawn with digit
// pictures, the name and the achievement points. Places 1 to 3 have pictures of their own; a place
// above 50 (or none, 0 or less) shows the one "not placed" picture instead of digits.
class RankCard : public engine::Component {
 public:
  static constexpr const char* Template = "RankCard";
  static constexpr int kLastPlace = 50;

  engine::Ref<engine::TextLabel> pointCount;
  engine::Ref<engine::TextLabel> userName;
  engine::Ref<engine::GameObject> rankNumberGroup;
  engine::Ref<engine::Image> rankNumberTen;
  engine::Ref<engine::Image> rankNumberOne;
  engine::Ref<engine::Image> rankNoUp;
  // The pictures of places 1 to 3 under "UI/Number/".
  std::map<int, std::string> _more{{1, "G1"}, {2, "S1"}, {3, "C3"}};

  // Shows the place; every object is switched only when its state differs.
  void SetRankNumber(int number);
  void Set(const std::string& uName, int point);

 private:
  static void Switch(engine::GameObject* object, bool active);
};

}  // namespace UI
