/*
 * Runs the four screen builders in turn, then stores the results where the controller and the
 * window manager look for them. The run buttons come after that, because their handlers capture
 * the talent and point windows made here.
 */
#include "game/scene/RunStartBuilder.h"

#include "game/flow/GameManager.h"
#include "game/flow/TownManager.h"
#include "game/scene/AddPointManagerBuilder.h"
#include "game/scene/FirstWindowBuilder.h"
#include "game/scene/StartMangerBuilder.h"
#include "game/scene/StartMenuBuilder.h"
#include "game/scene/TalentInfoWindowBuilder.h"
#include "game/ui/TalentInfoWindow.h"
#include "game/ui/UIManager.h"

UI::TalentInfoWindow& RunStartBuilder::Build(engine::GameObject& canvas, GameManager& gm, UIManager& ui, engine::GameObject& startMenu) {
  StartManger& talents = StartMangerBuilder::Build(canvas, gm);
  UI::TalentInfoWindow& talentInfo = TalentInfoWindowBuilder::Build(canvas);
  AddPointManager& points = AddPointManagerBuilder::Build(canvas, gm);
  UI::FirstWindow& intro = FirstWindowBuilder::Build(canvas, gm);
  gm.startManger = &talents;
  gm.firstWindow = &intro;
  ui.addPointManager = &points;
  StartMenuBuilder::AddRunButtons(startMenu, gm, talents, points);
  // The controller's town manager must be set before this call, or the town's own point button
  // gets no handler; a town without that child is passed over.
  if (gm.townManager)
    if (auto* button = gm.townManager->Owner().Find("addPointBtn")) StartMenuBuilder::OpensPoints(*button->GetComponent<engine::Button>(), gm, points);
  return talentInfo;
}
