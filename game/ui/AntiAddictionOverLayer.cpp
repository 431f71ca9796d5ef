/*
 * Fades the component's own object through the shared window helpers, with no separate dimming
 * layer.
 */
#include "game/ui/AntiAddictionOverLayer.h"

#include "game/ui/WindowForms.h"

namespace UI {

void AntiAddictionOverLayer::Open() { WindowForms::OpenSelfFading(Owner()); }

void AntiAddictionOverLayer::Close() { WindowForms::CloseSelfFading(Owner()); }

}  // namespace UI
