/*
 * Builds the running story in a fixed order: load the template, create the host, wire it, attach
 * the machine, open the window. The template and scene references are checked before anything is
 * created, so a refused launch leaves no host behind.
 */
#include "game/story/TownStoryLauncher.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/StateMachine.h"
#include "engine/log/Log.h"
#include "game/flow/GameManager.h"
#include "game/story/ChartWindow.h"
#include "game/story/StoryRegistry.h"
#include "game/story/TownFsmManager.h"

TownStoryLauncher::TownStoryLauncher() : library_(StoryRegistry::Process()) {}

engine::GameObject* TownStoryLauncher::Launch(const std::string& placeFolder, const std::string& path, int id,
                                              bool character) {
  const std::string address = Address(placeFolder, path);
  const auto& loaded = library_.Load(address);
  GameManager* game = Owner().GetComponent<GameManager>();
  if (!loaded.story || !game || !game->fsmListWindow) {
    // The report is written only when the template failed; a missing controller or parent object
    // gives just the general error below.
    if (!loaded.story) loaded.report.Log();
    engine::Log::Error("[Fsm] {}: the story does not start", address);
    return nullptr;
  }
  engine::GameObject& object = engine::Assets::Current().Instantiate(HostTemplate, *game->fsmListWindow);
  object.SetName(fmt::format("剧情状态机 {}", id));
  // Reuses the component when the host template already carries one.
  auto& host = object.GetOrAddComponent<TownFsmManager>();
  host.chartWindow = game->chartWindow;
  host.gameManager = game;
  // The closure keeps this reference by value and tests it when called, so a window destroyed in
  // the meantime is skipped.
  engine::Ref<ChartWindow> chart = game->chartWindow;
  auto close = [chart] {
    if (chart && chart->IsOpen()) chart->Close();
  };
  // A building card's story ends without closing anything.
  host.结束事件 = character ? TownFsmManager::结束(close) : TownFsmManager::结束([] {});
  // The actions reach the game through the host's fields, so these must be set before the machine
  // is attached.
  engine::fsm::StateMachine* machine = library_.Attach(object, address);
  // Set for both kinds of card, so a stopped building story closes the window although its normal
  // end does not.
  if (machine) machine->onStopped = close;
  if (character && chart) chart->Open();
  return &object;
}
