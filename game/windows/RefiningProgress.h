#pragma once
#include <optional>
#include <string>

#include "game/state/EquipSave.h"

namespace UI::Refining {

// What the smithy reads of a piece: the progress its next star needs and the gold that star costs
// (by the piece's equipment quality and its stars), and the percentages it shows of progress
// points. A need of 0 or less is never divided by: such a need reads as complete.
class RefiningProgress {
 public:
  struct Next {
    int quality = 0;
    int need = 0;
    int price = 0;
  };

  RefiningProgress() = delete;

  // None when the piece has no equipment row, its quality no refining row, or its stars lie
  // outside 0 to 5.
  static std::optional<Next> Of(const Data::ItemData::EquipSave& piece);
  // floor(points / need × 100) in double precision; 100 for a need of 0 or less.
  static int Percent(double points, int need);
  // points / need; 1 for a need of 0 or less.
  static float Fill(double points, int need);
  // "{0}%" with the percentage of the points.
  static std::string Shown(double points, int need);
  // "{0}%<color=green>(+{1}%)": the percentage after the added points, and what they add (nothing
  // against a need of 0 or less).
  static std::string Gain(double have, double added, int need);
};

}  // namespace UI::Refining
