#include "game/abyss/Abyss.h"
#include "game/events/AudioEvents.h"
#include "game/events/EventManager.h"

namespace UI {

// Until the end window joins: the expedition ends where it is and the town takes over.
void Abyss::PlayerDead() {
  _backStatus = -4;
  Close();
  Event::Audio::changeBGM music;
  music.BGM = 1;
  EventManager::Broadcast(music);
}

// Until the end window joins, choosing to flee changes nothing.
void Abyss::GetAway() {}

}  // namespace UI
