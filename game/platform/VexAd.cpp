#include "game/platform/VexAd.h"

namespace Sys {

void VexAd::Init(int) {}
void VexAd::Callbackmethod(bool, const std::string&) {}
std::shared_ptr<engine::platform::RewardAdNative> VexAd::AdNative() { return nullptr; }
void VexAd::LoadRewardAd() {}
void VexAd::CheckADLife() {}
void VexAd::LoadRewardAdInQueue() {}
engine::Routine VexAd::ShowAd() { co_return; }

}  // namespace Sys
