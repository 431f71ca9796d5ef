#pragma once

namespace Data {

// One term of a table condition: a subject id (attribute, talent, loot item or achievement), an
// operator (1 ">", 2 "<", 3 "=", 0 none) and a value.
struct ConditionGroup {
  int AttrID = 0;
  int Operate = 0;
  int Value = 0;
};

}  // namespace Data
