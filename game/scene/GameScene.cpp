#include "game/scene/GameScene.h"

#include "engine/core/GameObject.h"
#include "game/abyss/AbyssBackWindow.h"
#include "game/flow/GameManager.h"
#include "game/platform/SDKManager.h"
#include "game/scene/AbyssBuilder.h"
#include "game/scene/AchievementsBuilder.h"
#include "game/scene/AudioManagerBuilder.h"
#include "game/scene/ChartWindowBuilder.h"
#include "game/scene/ColosseumBuilder.h"
#include "game/scene/DayWindowBuilder.h"
#include "game/scene/DistrictWindowsBuilder.h"
#include "game/scene/EndInfoWindowBuilder.h"
#include "game/scene/EndWindowBuilder.h"
#include "game/scene/ExchangeCodeWindowBuilder.h"
#include "game/scene/ExceptionWindowBuilder.h"
#include "game/scene/LoadDataWindowBuilder.h"
#include "game/scene/LoadingWindowBuilder.h"
#include "game/scene/GiftAndFoodShopBuilder.h"
#include "game/scene/ItemPopupsBuilder.h"
#include "game/scene/MsgDialogBuilder.h"
#include "game/scene/OfficeBuilder.h"
#include "game/scene/PlayerBackpackBuilder.h"
#include "game/scene/RefiningBuilder.h"
#include "game/scene/TeamBuilder.h"
#include "game/scene/RestartWindowBuilder.h"
#include "game/scene/ShopBuilder.h"
#include "game/scene/RunStartBuilder.h"
#include "game/scene/SettingWindowBuilder.h"
#include "game/scene/StartMenuBuilder.h"
#include "game/scene/TownAbyssBuilder.h"
#include "game/scene/TownManagerBuilder.h"
#include "game/scene/UIManagerBuilder.h"
#include "game/scene/UnitInfoWindowBuilder.h"
#include "game/story/ChartWindow.h"
#include "game/story/TownStoryLauncher.h"
#include "game/ui/AdScript.h"
#include "game/ui/ExceptionWindow.h"
#include "game/ui/LoadDataWindow.h"
#include "game/ui/MsgDialog.h"
#include "game/ui/SettingWindow.h"
#include "game/ui/UIManager.h"

GameManager& GameScene::Build(engine::Scene& scene) {
  auto& root = scene.Root();
  auto& controller = root.AddChild("GameManager");
  auto& gm = controller.AddComponent<GameManager>();
  controller.AddComponent<SDKManager>();
  // The release account's reward videos, ready for buttons that nothing binds yet.
  root.AddChild("AdScript").AddComponent<UI::AdScript>();
  auto& audio = AudioManagerBuilder::Build(root);
  auto& canvas = root.AddChild("Canvas");
  auto& ui = UIManagerBuilder::Build(controller, canvas);

  // Drawing order: later screens lie on top of earlier ones, and take the presses first.
  auto& menu = StartMenuBuilder::Build(canvas, ui);
  // The game's own screens lie here, over the start menu and under the cover.
  auto& town = TownManagerBuilder::Build(canvas, ui, gm);
  gm.townManager = &town;
  // The districts' story lists lie over the town, behind its dimming layer.
  DistrictWindowsBuilder::Build(canvas, ui, gm);
  // The abyss's layer picker and the inventory lie over the town too.
  gm.townAbyss = &TownAbyssBuilder::Build(canvas, ui);
  auto& backpack = PlayerBackpackBuilder::Build(canvas, ui);
  town.playerBackpack = &backpack;
  const auto team = TeamBuilder::Build(canvas);
  town.team = &team.team;
  gm.teamManager = &team.team;
  auto& supplies = GiftAndFoodShopBuilder::Build(canvas, ui);
  town.giftAndFoodShopWindow = &supplies;
  ui.giftAndFoodShopWindow = &supplies;
  town.shop = &ShopBuilder::Build(canvas);
  ShopBuilder::BuildConfirm(canvas, *town.shop);
  town.colosseumWindow = &ColosseumBuilder::Build(canvas).colosseum;
  const auto office = OfficeBuilder::Build(canvas);
  town.office = &office.office;
  auto& smithy = RefiningBuilder::Build(canvas, ui);
  town.refiningWindow = &smithy;
  ui.refiningWindow = &smithy;
  // The start menu's standings lie over it, like the town's windows.
  const auto standings = AchievementsBuilder::Build(canvas, gm);
  gm.achWindow = &standings.achievements;
  StartMenuBuilder::AddStandingButtons(menu, standings.achievements, standings.rank);
  // The town's dialogues lie over the town and its district windows.
  gm.chartWindow = &ChartWindowBuilder::Build(canvas);
  ChartWindowBuilder::BuildSecond(canvas);
  gm.fsmListWindow = &root.AddChild("fsmListWindow");
  controller.AddComponent<TownStoryLauncher>();
  town.dayWindow = &DayWindowBuilder::Build(canvas, gm);
  gm.endWindow = &EndWindowBuilder::Build(canvas, gm);
  gm.endInfoWindow = &EndInfoWindowBuilder::Build(canvas, gm);
  UI::TalentInfoWindow& talentInfo = RunStartBuilder::Build(canvas, gm, ui, menu);
  AbyssBuilder::Build(canvas, gm, ui);
  ui.g = &StartMenuBuilder::BuildCover(canvas);
  auto& login = LoadingWindowBuilder::BuildLogin(canvas);
  auto& gate = StartMenuBuilder::BuildGateCover(canvas);
  auto& restart = RestartWindowBuilder::Build(canvas);
  auto& settings = SettingWindowBuilder::Build(canvas, &restart);
  ExchangeCodeWindowBuilder::Build(canvas, settings);
  // The forced return during an expedition asks first, over the closed settings.
  if (ui.abyssManager && ui.abyssManager->abyssBackWindow) {
    engine::Ref<UI::AbyssBackWindow> back = ui.abyssManager->abyssBackWindow;
    settings.mandatoryBackBtn->AddListener([&settings, back] {
      settings.Close();
      if (back) back->Open();
    });
  }
  // Opened from the settings: the prompt and its dimming lie above them.
  restart.overLayer->SetParent(canvas);
  restart.Owner().SetParent(canvas);
  // The unit panel lies over every window that opens it, and the item popups over it.
  UI::UnitInfoWindow* unitPanel = nullptr;
  if (ui.abyssManager && ui.abyssManager->battleManager)
    unitPanel = &UnitInfoWindowBuilder::Build(canvas, *ui.abyssManager->battleManager);
  // One instance of each item popup serves every window, above them all.
  const auto popups = ItemPopupsBuilder::Build(canvas);
  ui.itemInfoWindow = &popups.itemInfo;
  if (unitPanel) unitPanel->playerBackpackCheck = &popups.confirm;
  auto& toast = MsgDialogBuilder::Build(canvas);
  // A sequence's busy overlay stays readable over a toast it was started with.
  auto& busy = LoadDataWindowBuilder::Build(canvas);
  auto& loading = LoadingWindowBuilder::Build(canvas);
  auto& errors = ExceptionWindowBuilder::Build(canvas);

  // The version text stays readable in its corner over every screen (it takes no presses).
  if (ui.version) ui.version->Owner().SetParent(canvas);

  gm.audioManager = &audio;
  gm.loginWindw = &login;
  gm.aaol = &gate;
  login.QuilloLoginBtn->AddListener([&gm] { gm.LoginTrigger(); });
  gm.loadingWindow = &loading;
  gm.msgDialog = &toast;
  gm.loadDataWindow = &busy;
  gm.exWindow = &errors;
  gm.townManager = &town;
  ui.townManager = &town;
  gm.endWindow->loadDataWindow = &busy;
  PlayerBackpackBuilder::Wire(backpack, popups, busy);
  TeamBuilder::Wire(team, {popups, busy, toast, talentInfo});
  GiftAndFoodShopBuilder::Wire(supplies, popups);
  OfficeBuilder::Wire(office, busy);
  RefiningBuilder::Wire(smithy, popups, busy);
  AchievementsBuilder::Wire(standings, busy);
  ui.abyssManager->loadDataWindow = &busy;
  ui.abyssManager->audioManager = &audio;
  restart.gameManager = &gm;
  ui.gameManager = &gm;
  ui.settingWindow = &settings;
  ui.msgDialog = &toast;
  return gm;
}
