#pragma once
#include "game/story/Town/判断天赋.h"

namespace Fsm::Abyss {

// Sends whether the talent is drawn and active in this run: the town's test.
class 判断天赋 : public Fsm::Town::判断天赋 {};

}  // namespace Fsm::Abyss
