#pragma once
#include "game/story/Town/中继事件.h"

namespace Fsm::Abyss {

// The abyss's relay, the town's own: it sends its event at once and needs no host.
class 中继事件 : public Fsm::Town::中继事件 {};

}  // namespace Fsm::Abyss
