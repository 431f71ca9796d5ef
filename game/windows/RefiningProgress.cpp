/*
 * Computes what a piece needs for its next star and how progress towards it is shown. Of reads the
 * tables; the other functions work on plain numbers and share Percent, so their texts round alike.
 */
#include "game/windows/RefiningProgress.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "game/data/JsReader.h"
#include "game/state/IntRange.h"

namespace UI::Refining {

std::optional<RefiningProgress::Next> RefiningProgress::Of(const Data::ItemData::EquipSave& piece) {
  const auto* row = Sys::JsReader::EquipTables.Find(piece.ID);
  // The star count is used as an index below, so it is checked before the lists are read.
  if (!row || piece.RefinedCount < 0 || piece.RefinedCount > 5) return std::nullopt;
  const auto* needs = Sys::JsReader::RefinedValueList.Find(row->Quality);
  const auto* prices = Sys::JsReader::RefinedPriceList.Find(row->Quality);
  if (!needs || !prices) return std::nullopt;
  const auto stars = static_cast<std::size_t>(piece.RefinedCount);
  return Next{row->Quality, (*needs)[stars], (*prices)[stars]};
}

int RefiningProgress::Percent(double points, int need) {
  if (need <= 0) return 100;
  // Flooring keeps unfinished progress below 100: 119 of 120 points reads 99.
  return Data::IntRange::Truncate(std::floor(points / need * 100));
}

float RefiningProgress::Fill(double points, int need) {
  if (need <= 0) return 1;
  return static_cast<float>(points / need);
}

std::string RefiningProgress::Shown(double points, int need) {
  return engine::NumberText::Label(Percent(points, need)) + "%";
}

std::string RefiningProgress::Gain(double have, double added, int need) {
  // Percent would report 100 for a need of 0 or less, hence the separate 0. Both figures are
  // floored on their own: 50 points plus 50 against 120 shows 83% and +41%, although 50 alone
  // shows 41%.
  const int gained = need <= 0 ? 0 : Percent(added, need);
  return fmt::format("{0}%<color=green>(+{1}%)", engine::NumberText::Label(Percent(have + added, need)),
                     engine::NumberText::Label(gained));
}

}  // namespace UI::Refining
