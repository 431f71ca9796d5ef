#pragma once
#include "game/story/Town/判断好感度.h"

namespace Fsm::Abyss {

// Compares a partner's favour (人物 101 unless given): the town's test.
class 判断好感度 : public Fsm::Town::判断好感度 {};

}  // namespace Fsm::Abyss
