#pragma once
#include <cstdint>
#include <string>

#include "engine/fsm/ActionRegistry.h"
#include "engine/fsm/FieldsOf.h"
#include "game/story/CompareAction.h"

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
  // The raise, the lower and the test of an attribute, named `prefix` + 增加属性, 减少属性 and 判断属性.
  template <class Raise, class Lower, class Test>
  static void AttrActions(engine::fsm::ActionRegistry& r, const std::string& prefix, engine::fsm::Host host) {
    using engine::fsm::Finishes;
    using engine::fsm::Sends;
    auto raise = r.Add<Raise>(prefix + "增加属性", host, Sends::Nothing, Finishes::Never);
    AttrChange(raise).Int("增加的数值", &Raise::增加的数值);
    auto lower = r.Add<Lower>(prefix + "减少属性", host, Sends::Nothing, Finishes::Never);
    AttrChange(lower).Int("减少的数值", &Lower::减少的数值);
    auto test = r.Add<Test>(prefix + "判断属性", host, Sends::AtOnce, Finishes::Never);
    AttrTest(test);
    CompareAction::Fields(test);
  }
  // The raise, the lower and the test of a partner's favour, named `prefix` + 增加好感度, 减少好感度 and
  // 判断好感度.
  template <class Raise, class Lower, class Test>
  static void FavourActions(engine::fsm::ActionRegistry& r, const std::string& prefix, engine::fsm::Host host) {
    using engine::fsm::Finishes;
    using engine::fsm::Sends;
    auto raise = r.Add<Raise>(prefix + "增加好感度", host, Sends::Nothing, Finishes::Never);
    Partner(raise).Int("增加的好感度", &Raise::增加的好感度);
    auto lower = r.Add<Lower>(prefix + "减少好感度", host, Sends::Nothing, Finishes::Never);
    Partner(lower).Int("减少的好感度", &Lower::减少的好感度);
    auto test = r.Add<Test>(prefix + "判断好感度", host, Sends::AtOnce, Finishes::Never);
    Partner(test);
    CompareAction::Fields(test);
  }
  // 人物 of a favour action, 101 unless given.
  template <class A>
  static engine::fsm::FieldsOf<A>& Partner(engine::fsm::FieldsOf<A>& f) {
    return f.Member("人物", static_cast<std::int32_t A::*>(&A::人物), Character, 101).Ids("role");
  }
};
