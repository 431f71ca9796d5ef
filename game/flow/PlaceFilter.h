#pragma once
#include <string>
#include <vector>

#include "engine/widgets/Image.h"
#include "game/data/PlaceData.h"
#include "game/data/RoleFigure.h"

// Which of a district's story rows the run may see today: a row shows when both its unlock rule
// (a talent that must be active, or a run count) and its day rule (one day, from a day on, or a
// range of days) pass. The district lists and the portraits on the town map share it.
class PlaceFilter {
 public:
  PlaceFilter() = delete;

  static bool Shows(const Data::PlaceData::Place& row);
  // A talent id: that talent active; otherwise a negative value needs at least that many runs, a
  // positive one exactly that many; 0 and INT_MIN always pass.
  static bool UnlockPasses(int unlock);
  // One value v: from day -v on when negative, on day v only otherwise; two values: a range of
  // days, both ends included; any other count passes.
  static bool DayPasses(const std::vector<int>& days, int day);

  // The role of a person row; none, with an error naming the row, when the role table lacks it.
  static const Data::RoleData::Figure* Person(int key, const Data::PlaceData::Place& row);
  // Sets the picture "UI/Character/role_figure/town/<Icon>"; a picture that cannot be read is
  // logged as a warning and leaves the image as it was.
  static void SetTownPortrait(engine::Image& image, const Data::RoleData::Figure& role);
};
