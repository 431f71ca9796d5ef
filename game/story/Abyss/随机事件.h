#pragma once
#include "game/story/Town/随机事件.h"

namespace Fsm::Abyss {

// The abyss's random branch, drawn exactly as the town's: one branch's event by the branches'
// probabilities, or the event for none with the rest of 1. It needs no host.
class 随机事件 : public Fsm::Town::随机事件 {};

}  // namespace Fsm::Abyss
