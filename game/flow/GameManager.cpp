#include "game/flow/GameManager.h"

#include <stdexcept>

#include "engine/core/Loop.h"
#include "engine/log/Log.h"
#include "engine/tasks/SequenceCancelled.h"
#include "engine/tasks/Wait.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"
#include "game/events/AudioEvents.h"
#include "game/flow/AudioManager.h"
#include "game/state/GameSaveMaster.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GlobalFunc.h"
#include "game/events/EventManager.h"
#include "game/ui/ExceptionHandler.h"
#include "game/ui/ExceptionWindow.h"
#include "game/ui/LoginWindow.h"
#include "game/ui/MsgDialog.h"
#include "game/ui/SettingWindow.h"
#include "game/ui/UIManager.h"

namespace {

std::string ExceptionMessage(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

// A scene reference the sequence cannot go on without: a missing one ends it with an error.
template <class T>
T& Need(const engine::Ref<T>& ref, const char* what) {
  if (!ref) throw std::runtime_error(std::string("[GM] ") + what + "组件未绑定!");
  return *ref.Get();
}

}  // namespace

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
  if (failure) {
    // The player sees the error rather than a frozen bar.
    engine::Log::Exception(failure);
    if (exWindow) exWindow->PushExp(Utils::ExceptionHandler::Report(engine::LogType::Exception, ExceptionMessage(failure)));
  }
}

engine::Task<> GameManager::StartUpSteps() {
  // 1-4: the managers beside the controller, the bus handlers, the loading bar.
  _uiManager = Owner().GetComponent<UIManager>();
  Need(_uiManager, "界面管理");
  EventManager::Register(this, &GameManager::ExpHandle);
  Need(loadingWindow, "加载界面").Init();

  // 5: the quality frame sprites.
  Data::GlobalData::PreLoad();

  // 6: the tables; their drivers report 5 % to 70 % on the bus. Their results are not needed.
  co_await Data::JsonReader::InitData();
  co_await Sys::JsReader::InitData();

  // 7-8: the save.
  loadingWindow->SetPer("初始化存档...", 75);
  Data::GameSave::Master::LoadLastSave();
  co_await engine::Delay(200);

  // 9: the attribute-point work map, one entry per attribute.
  _addPointDir.clear();
  for (const auto& member : NameTable(Battle::BattleAttr{})) _addPointDir[member.value] = 0;

  // 10-11: the status panels.
  loadingWindow->SetPer("初始化界面...", 85);
  Need(_uiManager, "界面管理").RefreshPlayerState();
  co_await engine::Delay(130);

  // 12: every saved loot item and piece of equipment has its table row (a missing one is logged and
  // left out of the joined lists; the entry stays in the save).
  Data::GlobalFunc::RefItem(Data::GameSave::Player::ItemList);
  Data::GlobalFunc::RefEquip(Data::GameSave::Player::EquipList);

  // 14-15 (13 comes with the town, the expedition and the shops).
  loadingWindow->SetPer("最后的处理...", 95);
  Data::GlobalData::LastLoad();
  co_await engine::Delay(110);

  // 16-17: audio and the title music, settings, toasts.
  Need(audioManager, "音频").Init();
  EventManager::Broadcast(Event::Audio::changeBGM{});
  Need(Need(_uiManager, "界面管理").settingWindow, "设置界面").Init();
  EventManager::Register<Event::Msg::Push>(this, &GameManager::PushTextOpenDialog);
  EventManager::Register<Event::Msg::Push2>(this, &GameManager::PushTextOpenDialog);
  EventManager::Register<Event::Msg::Push3>(this, &GameManager::PushTextOpenDialog);
  co_await engine::Delay(120);

  // 18-20.
  loadingWindow->SetPer("就绪!", 100);
  co_await engine::Delay(450);
  NextInit();
}

void GameManager::NextInit() {
  EventManager::Register(this, &GameManager::InEnd);
  loadingWindow->CloseAndFadeOut();
}

void GameManager::InEnd(const UI::LoadingWindow::EndAnim&) {
  EventManager::Unregister(this, &GameManager::InEnd);
  if (loginWindw) loginWindw->Open();
}

void GameManager::RefUI() {
  if (_uiUpdate) return;
  _uiUpdate = true;
  DelayedUiUpdateAction();
}

engine::Routine GameManager::DelayedUiUpdateAction() {
  co_await engine::EndOfFrame();
  // Cleared whatever the refresh does: a failed refresh must not block every later one.
  struct Clear {
    bool& flag;
    ~Clear() { flag = false; }
  } clear{_uiUpdate};
  if (_uiManager) _uiManager->RefreshPlayerState();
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
