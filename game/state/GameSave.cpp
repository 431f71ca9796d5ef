/*
 * Defines the static members that the nested state classes share, among them the two flags by
 * which a full save notices further requests, and resets state for tests by passing the call on to
 * nested classes.
 */
#include "game/state/GameSave.h"

#include "game/state/GameSaveAbyss.h"
#include "game/state/GameSaveMaster.h"
#include "game/state/GameSavePartner.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GameSaveSetting.h"
#include "game/state/GameSaveTown.h"

namespace Data {

bool GameSave::_isSaveStatus = false;
bool GameSave::_saveRequested = false;
engine::SaveStore* GameSave::store_ = nullptr;
GameSave::Clock GameSave::clock_;

void GameSave::ClearForTests() {
  _isSaveStatus = false;
  _saveRequested = false;
  Master::ClearForTests();
  Player::ClearForTests();
  Partner::ClearForTests();
  Town::ClearForTests();
  Abyss::ClearForTests();
  Setting::ClearForTests();
}

}  // namespace Data
