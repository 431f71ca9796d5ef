// Placeholders while the layer picker is being built; each goes as its real body lands.
#include "game/abyss/LevelCard.h"
#include "game/abyss/TownAbyss.h"

namespace UI {

void TownAbyss::Init() {}
void TownAbyss::RefAbyssCard() {}
void TownAbyss::Open() {}
void TownAbyss::Close() {}
void TownAbyss::StartLayer(const LevelCard&) {}
void LevelCard::SetLock(bool) {}

}  // namespace UI
