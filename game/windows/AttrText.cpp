#include "game/windows/AttrText.h"

#include <fmt/format.h>

#include "engine/core/NumberText.h"

namespace UI {

std::string AttrText::Number(double value) { return engine::NumberText::Label(value); }

std::string AttrText::Line(const std::string& name, double value) {
  const bool up = value > 0;
  return fmt::format("<color={0}>{1} {2}{3}</color>\r\n", up ? "green" : "red", name, up ? "+" : "", Number(value));
}

std::string AttrText::Refined(Battle::BattleAttr attr, double value) {
  if (attr == Battle::BattleAttr::BD) return Number(value * 100) + "%";
  return Number(value);
}

}  // namespace UI
