#pragma once
#include "engine/core/Behaviour.h"

namespace UI {

// A marker component some cards of the scene carry; it does nothing.
class StartCard2 : public engine::Behaviour {};

}  // namespace UI
