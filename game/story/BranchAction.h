#pragma once
#include <string>

#include "engine/fsm/Action.h"
#include "engine/fsm/FieldsOf.h"

// A story test with a true and a false event, sent at once. It needs no host, so the town's, the
// universal and the abyss's tests share it.
class BranchAction : public engine::fsm::Action {
 public:
  std::string 条件成立执行;
  std::string 条件不成立执行;

  template <class T>
  static void Events(engine::fsm::FieldsOf<T>& f) {
    f.Event("条件成立执行", static_cast<std::string T::*>(&T::条件成立执行))
        .Event("条件不成立执行", static_cast<std::string T::*>(&T::条件不成立执行));
  }

 protected:
  void Branch(bool holds) { Send(holds ? 条件成立执行 : 条件不成立执行); }
};
