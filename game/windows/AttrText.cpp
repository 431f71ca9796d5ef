/*
 * Builds the label text for attribute values, choosing colour and sign by whether the value is
 * above 0.
 */
#include "game/windows/AttrText.h"

#include <fmt/format.h>

#include "engine/core/NumberText.h"

namespace UI {

std::string AttrText::Line(const std::string& name, double value) {
  const bool up = value > 0;
  return fmt::format("<color={0}>{1} {2}{3}</color>\r\n", up ? "green" : "red", name, up ? "+" : "",
                     engine::NumberText::Label(value));
}

// A BD value of 0.25 gives 25%; other attributes keep their number.
std::string AttrText::Refined(Battle::BattleAttr attr, double value) {
  if (attr == Battle::BattleAttr::BD) return engine::NumberText::Label(value * 100) + "%";
  return engine::NumberText::Label(value);
}

}  // namespace UI
