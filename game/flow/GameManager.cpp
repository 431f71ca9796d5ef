#include "game/flow/GameManager.h"

#include <stdexcept>

#include "engine/app/App.h"
#include "engine/core/Loop.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/tasks/SequenceCancelled.h"
#include "engine/tasks/Wait.h"
#include "game/abyss/Abyss.h"
#include "game/abyss/TownAbyss.h"
#include "game/data/StartUpData.h"
#include "game/events/AudioEvents.h"
#include "game/flow/AudioManager.h"
#include "game/flow/StartManger.h"
#include "game/flow/TownManager.h"
#include "game/flow/SceneRef.h"
#include "game/state/GameSaveMaster.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GlobalFunc.h"
#include "game/events/EventManager.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Display.h"
#include "game/data/GlobalData.h"
#include "game/platform/AntiAddictionSys.h"
#include "game/platform/SDKManager.h"
#include "game/platform/VexAd.h"
#include "game/ui/AntiAddictionOverLayer.h"
#include "game/ui/ExceptionHandler.h"
#include "game/ui/LoadDataWindow.h"
#include "game/ui/ExceptionWindow.h"
#include "game/windows/Team.h"
#include "game/ui/LoginWindow.h"
#include "game/ui/MsgDialog.h"
#include "game/ui/SettingWindow.h"
#include "game/ui/UIManager.h"
#include "game/windows/AchievementsWindow.h"
#include "game/windows/GiftAndFoodShop.h"

using SceneRef::Need;

void GameManager::OnCreate() {
  if (engine::Loop* loop = engine::Loop::Current()) loop->SetTargetFrameRate(240);
}

void GameManager::OnFirstFrame() { StartUp(); }

engine::Routine GameManager::StartUp() {
  std::exception_ptr failure;
  try {
    co_await StartUpSteps();
  } catch (const engine::SequenceCancelled&) {
    throw;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) ShowFailure(failure);
}

void GameManager::ShowFailure(const std::exception_ptr& failure) {
  // The player sees the error rather than a frozen bar; the loading window stays behind it.
  engine::Log::Exception(failure);
  try {
    auto& window = Need(exWindow, "异常界面");
    window.PushExp(Utils::ExceptionHandler::Report(engine::LogType::Exception, engine::Log::MessageOf(failure)));
  } catch (const std::exception&) {
    engine::Log::Exception(std::current_exception());  // no window to show it in: the log has it
  }
}

engine::Task<> GameManager::StartUpSteps() {
  // 1-4: the managers beside the controller, the gate's references, the bus handlers, the loading bar.
  _uiManager = Owner().GetComponent<UIManager>();
  Need(_uiManager, "界面管理");
  sdkManager = Owner().GetComponent<SDKManager>();
  Need(sdkManager, "平台");
  Sys::AntiAddictionSys::Aaol = aaol;
  Sys::AntiAddictionSys::GM = this;
  EventManager::Register(this, &GameManager::ExpHandle);
  Need(loadingWindow, "加载界面").Init();

  // 5-6: the quality frame sprites; the tables, whose drivers report 5 % to 70 % on the bus.
  Data::StartUpData::LoadPictures();
  co_await Data::StartUpData::LoadTables();

  // 7-8: the save.
  Need(loadingWindow, "加载界面").SetPer("初始化存档...", 75);
  Data::GameSave::Master::LoadLastSave();
  co_await engine::Delay(200);

  // 9: the attribute-point work map, one entry per attribute.
  ResetAddPointDir();

  // 10-11: the status panels and the point window.
  Need(loadingWindow, "加载界面").SetPer("初始化界面...", 85);
  Need(_uiManager, "界面管理").RefreshPlayerState();
  Need(_uiManager, "界面管理").RefreshAddPointWindow(Data::GameSave::Player::PlayerAttr,
                                                    Data::GameSave::Player::GetGoPower());
  co_await engine::Delay(130);

  // 12: every saved loot item and piece of equipment has its table row (a missing one is logged and
  // left out of the joined lists; the entry stays in the save).
  Data::GlobalFunc::RefItem(Data::GameSave::Player::ItemList);
  Data::GlobalFunc::RefEquip(Data::GameSave::Player::EquipList);

  // 13: the achievement cards, the expedition's layer picker, the town, the shops, and no battle
  // card is left from an earlier expedition.
  Need(achWindow, "成就界面").LoadAll();
  Need(townAbyss, "深渊选层界面").Init();
  Need(townManager, "小镇界面").Init();
  Need(Need(_uiManager, "界面管理").giftAndFoodShopWindow, "用品铺界面").Init();
  Need(battleManager, "战斗管理").Clear();

  // 14-15: the expedition's payload handlers; the lists built over the tables.
  Need(loadingWindow, "加载界面").SetPer("最后的处理...", 95);
  Need(Need(_uiManager, "界面管理").abyssManager, "深渊界面").BindEvent();
  Data::StartUpData::Join();
  co_await engine::Delay(110);

  // 16-17: audio and the title music, settings, toasts.
  Need(audioManager, "音频").Init();
  EventManager::Broadcast(Event::Audio::changeBGM{});
  Need(Need(_uiManager, "界面管理").settingWindow, "设置界面").Init();
  Need(sdkManager, "平台").InitSDK();
  Sys::AntiAddictionSys::Init();
  EventManager::Register<Event::Msg::Push>(this, &GameManager::PushTextOpenDialog);
  EventManager::Register<Event::Msg::Push2>(this, &GameManager::PushTextOpenDialog);
  EventManager::Register<Event::Msg::Push3>(this, &GameManager::PushTextOpenDialog);
  co_await engine::Delay(120);

  // 18-20.
  Need(loadingWindow, "加载界面").SetPer("就绪!", 100);
  co_await engine::Delay(450);
  NextInit();
}

void GameManager::NextInit() {
  auto& loading = Need(loadingWindow, "加载界面");
  EventManager::Register(this, &GameManager::InEnd);
  loading.CloseAndFadeOut();
}

void GameManager::InEnd(const UI::LoadingWindow::EndAnim&) {
  EventManager::Unregister(this, &GameManager::InEnd);
  // The last step of the start-up, run when the loading window has faded out.
  try {
    Need(loginWindw, "登录界面").Open();
  } catch (const std::exception&) {
    ShowFailure(std::current_exception());
  }
}

void GameManager::LoginTrigger() {
  // One sequence at a time: the cover keeps a second press away, this keeps a second call away.
  if (_loggingIn || _entered) return;
  LoginSequence();
}

engine::Routine GameManager::LoginSequence() {
  _loggingIn = true;
  bool reachedCheck = false;
  try {
    Need(aaol, "防沉迷遮罩").Open();
    SDKManager& sdk = Need(sdkManager, "平台");
    bool signedIn = co_await sdk.CheckLogin(true);
    if (!signedIn) signedIn = co_await sdk.Login(true);
    if (signedIn) {
      engine::platform::PlatformProfile profile =
          co_await engine::platform::Platform::Current().SignIn().FetchProfile();
      Data::GlobalData::PlayerInfo = profile;
      engine::Log::Info("Quillo 登录成功");
      Sys::AntiAddictionSys::Check(profile.openid);
      reachedCheck = true;
    }
  } catch (const engine::SequenceCancelled&) {
    throw;
  } catch (...) {
    engine::Log::Exception(std::current_exception());
  }
  _loggingIn = false;
  if (!reachedCheck) LoginFailed();
}

void GameManager::LoginFailed() {
  if (aaol) aaol->Close();
  Event::Msg::Push toast;
  toast.msg = "登录失败";
  EventManager::Broadcast(toast);
}

void GameManager::MainInGame() {
  if (_entered) return engine::Log::Info("[{}] 已进入游戏, 忽略", Logtag);
  _entered = true;
  EntrySequence();
}

engine::Routine GameManager::EntrySequence() { (void)co_await ReleasingBusy(EntrySteps()); }

engine::Task<bool> GameManager::ReleasingBusy(engine::Task<> steps) {
  std::exception_ptr failure;
  try {
    co_await std::move(steps);
  } catch (const engine::SequenceCancelled&) {
    throw;
  } catch (...) {
    failure = std::current_exception();
  }
  if (loadDataWindow) (void)loadDataWindow->Close();
  if (!failure) co_return true;
  ShowFailure(failure);
  co_return false;
}

engine::Task<> GameManager::EntrySteps() {
  Need(loadDataWindow, "加载遮罩").Open(UI::LoadDataWindow::kLoading);
  co_await engine::Delay(200);
  Sys::VexAd::Init(engine::App::Current().ManagedThreadId());
  UIManager& ui = Need(_uiManager, "界面管理");
  UI::LoginWindow& login = Need(loginWindw, "登录界面");
  if (Data::GameSave::Master::First()) {
    login.ChangeBackground(false);
    login.Open();
    ui.FadeInWindow(Need(ui.main, "开始菜单"));
  } else {
    // A run in progress: the town of the saved day.
    if (teamManager) teamManager->RefTalent();
    if (startManger) startManger->Close();
    Need(townManager, "小镇界面").Open();
    InTown();
    if (teamManager) teamManager->Init();
  }
  Battle::Display::RefPlayer();
  ui.RefreshPlayerState();
  login.Close();
  co_await engine::Delay(100);
  Need(ui.g, "遮挡").SetActive(false);
  co_await engine::Delay(100);
}

void GameManager::RefUI() {
  if (_uiUpdate) return;
  _uiUpdate = true;
  DelayedUiUpdateAction();
}

engine::Routine GameManager::DelayedUiUpdateAction() {
  co_await engine::EndOfFrame();
  // Cleared whatever the refresh does: a failed refresh must not block every later one. (No guard
  // object: a routine of a destroyed controller is dropped unresumed and must not touch it.)
  try {
    if (_uiManager) _uiManager->RefreshPlayerState();
  } catch (...) {
    _uiUpdate = false;
    throw;
  }
  _uiUpdate = false;
}

void GameManager::RefUIs() {
  if (_uiManager) _uiManager->RefreshPlayerState();
}

void GameManager::ExpHandle(const Event::Sys::AdSysError& error) {
  if (exWindow) exWindow->PushExp(Utils::ExceptionHandler::Report(error.Type, error.Logs));
}

void GameManager::BugErrTest() {
  if (!testObj) return;
  testObj->position = {1, 1};
  testObj->depth = 1;
}

void GameManager::PushTextOpenDialog(const Event::Msg::Push& msg) {
  if (!msgDialog) return engine::Log::Info("[{}] 信息框组件未绑定!", Logtag);
  msgDialog->Open(msg.msg);
}

void GameManager::PushTextOpenDialog(const Event::Msg::Push2& msg) {
  if (!msgDialog) return engine::Log::Info("[{}] 信息框组件未绑定!", Logtag);
  msgDialog->Open(msg.msg, msg.msg2);
}

void GameManager::PushTextOpenDialog(const Event::Msg::Push3& msg) {
  if (!msgDialog) return engine::Log::Info("[{}] 信息框组件未绑定!", Logtag);
  msgDialog->Open(msg.msg, msg.msg2, msg.msg3);
}
