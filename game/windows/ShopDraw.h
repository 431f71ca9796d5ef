#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace UI {

// The stock draw both town shops share. The drop-probability row follows the deepest abyss
// layer reached (one row further with talent 1016, and for a restock by video); each offer takes
// a quality tier by the weighted pick over that row and then an id of the tier's list by a
// uniform pick that never reaches the list's last id. The draw keeps nine different ids; it gives
// up after a bounded number of attempts, keeping the different ids it found, with a warning.
class ShopDraw {
 public:
  ShopDraw() = delete;

  static constexpr int Offers = 9;
  static constexpr int MaxAttempts = 1000;
  static constexpr int LastRow = 9;

  // The ids of one quality tier (0 to 4), or null when the shop has none for it.
  using TierIds = std::function<const std::vector<int>*(int tier)>;

  // min(offset + min(layer + talent + ad, 9), 9).
  static int RowPosition(int offset, int layer, bool talent1016, bool adRef);
  // The same for the run: the deepest layer reached and talent 1016 in force.
  static int RowPosition(int offset, bool adRef);
  // A position in [0, n - 1); 0 without a draw when that range is empty.
  static int UniformPick(int n);
  // How many leading ids of a list of n the uniform pick can reach: n - 1, or n when n <= 1.
  static std::size_t Reachable(std::size_t n);
  // Whether the weighted pick over the row can give `tier`: its weight is above 0, or no weight
  // is and the pick falls back to tier 0.
  static bool CanDraw(const std::array<int, 5>& row, int tier);
  // A tier 0 to 4 by the weighted pick over the row's percentages.
  static int Tier(const std::array<int, 5>& row);
  // Up to nine different ids drawn under the probability row at `position` (the table's last row
  // when it has fewer). An empty table gives none and logs an error; a draw that cannot find nine
  // different ids in the bounded attempts keeps those found and warns, naming `shop` and the row.
  static std::vector<int> DistinctIds(const std::string& shop, int position, const TierIds& tierIds);
};

}  // namespace UI
