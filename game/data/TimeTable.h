#pragma once
#include <optional>
#include <string>

#include "game/data/Condition.h"

namespace Data {

// A row of the day-text table or of the ending table. A day text has only Desc; an ending comes
// up on its Day when its Condition holds and shows Desc over the Background picture. Title is
// never filled.
struct TimeTable {
  int Day = 0;
  std::optional<Data::Condition> Condition;
  std::string Desc;
  std::string Background;
  std::string Title;
};

}  // namespace Data
