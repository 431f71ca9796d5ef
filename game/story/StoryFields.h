#pragma once
#include <cstdint>

#include "engine/fsm/FieldsOf.h"

// The fields that the town's and the abyss's actions declare alike: the character and attribute of
// the attribute changes and tests (人物 100 in the tests unless given) and the partner of the favour
// actions (101 unless given).
class StoryFields {
 public:
  StoryFields() = delete;

  static constexpr const char* Character = "EnumGroup.Character";
  static constexpr const char* Attr = "Battle.BattleAttrFsmPoint";

  // 人物 (no default) and 属性 of an attribute change.
  template <class A>
  static engine::fsm::FieldsOf<A>& AttrChange(engine::fsm::FieldsOf<A>& f) {
    return f.Member("人物", static_cast<std::int32_t A::*>(&A::人物), Character)
        .Ids("role")
        .Member("属性", static_cast<std::int32_t A::*>(&A::属性), Attr);
  }
  // 人物 (100 unless given) and 属性 of an attribute test.
  template <class A>
  static engine::fsm::FieldsOf<A>& AttrTest(engine::fsm::FieldsOf<A>& f) {
    return f.Member("人物", static_cast<std::int32_t A::*>(&A::人物), Character, 100)
        .Ids("role")
        .Member("属性", static_cast<std::int32_t A::*>(&A::属性), Attr);
  }
  // 人物 of a favour action, 101 unless given.
  template <class A>
  static engine::fsm::FieldsOf<A>& Partner(engine::fsm::FieldsOf<A>& f) {
    return f.Member("人物", static_cast<std::int32_t A::*>(&A::人物), Character, 101).Ids("role");
  }
};
