#pragma once
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/log/LogType.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "game/battle/BattleAttr.h"
#include "game/data/Condition.h"
#include "game/events/AdEvents.h"
#include "game/events/MsgEvents.h"
#include "game/events/SysEvents.h"
#include "game/ui/LoadingWindow.h"

class UIManager;
class StartManger;
class ChartWindow;
class AudioManager;
class TownManager;
class SDKManager;
class GameMgr;
namespace Battle {
class BattleManager;
}
namespace UI {
class Team;
class MsgDialog;
class TownAbyss;
class EndInfoWindow;
class EndWindow;
class LoginWindow;
class AchievementsWindow;
class FirstWindow;
class AntiAddictionOverLayer;
class LoadDataWindow;
class ExceptionWindow;
}  // namespace UI

// The game-flow controller: one component alive for the whole process. It sets the frame rate,
// runs the start-up sequence on its first frame (tables, save, first screens, audio, platform)
// and ends it by fading out the loading window and opening the login window. It also owns the
// delayed status refresh, the toast handlers and the handler for ad errors.
class GameManager : public engine::Behaviour {
 public:
  static inline const std::string Logtag = "GM";

  engine::Ref<UIManager> _uiManager;
  engine::Ref<UI::LoadingWindow> loadingWindow;
  engine::Ref<StartManger> startManger;
  engine::Ref<ChartWindow> chartWindow;
  engine::Ref<Battle::BattleManager> battleManager;
  engine::Ref<UI::Team> teamManager;
  engine::Ref<AudioManager> audioManager;
  engine::Ref<UI::MsgDialog> msgDialog;
  engine::Ref<UI::TownAbyss> townAbyss;
  engine::Ref<UI::EndInfoWindow> endInfoWindow;
  engine::Ref<UI::EndWindow> endWindow;
  engine::Ref<UI::LoginWindow> loginWindw;
  engine::Ref<TownManager> townManager;
  engine::Ref<UI::AchievementsWindow> achWindow;
  engine::Ref<SDKManager> sdkManager;
  engine::Ref<UI::FirstWindow> firstWindow;
  engine::Ref<UI::AntiAddictionOverLayer> aaol;
  engine::Ref<UI::LoadDataWindow> loadDataWindow;
  engine::Ref<GameMgr> gameMgr;
  engine::Ref<UI::ExceptionWindow> exWindow;
  engine::Ref<engine::GameObject> fsmListWindow;
  bool _uiUpdate = false;  // a delayed status refresh is pending

  static inline std::vector<int> _tmpTalent;
  static inline std::vector<int> _lastTmpTalent;
  static inline std::vector<int> _disTalent;
  static inline int _goPowerTmp = 0;
  static inline std::map<Battle::BattleAttr, int> _addPointDir;

  int _nowDisplaySence = -1;
  int _openSenceID = -1;
  int _openNpc = -1;
  int _nowDisplayTownPlace = -997;  // 学校
  int _nowEventID = INT32_MIN;
  std::vector<int> _btn1Consume;
  std::vector<int> _btn2Consume;
  bool _btn1Add = false;
  bool _btn2Add = false;
  bool _oneConsume = false;
  bool _consumeRef = false;
  int _endType = 0;
  engine::Ref<engine::GameObject> testObj;

  void OnCreate() override;
  void OnFirstFrame() override;

  void NextInit();
  void InEnd(const UI::LoadingWindow::EndAnim& payload);
  void RefUI();
  void RefUIs();
  void ExpHandle(const Event::Sys::AdSysError& error);
  void BugErrTest();

  // ---- login and entry
  // The login button: sign-in, profile, then the anti-addiction check (not awaited).
  void LoginTrigger();
  // Called by the anti-addiction gate on result 500: the start menu, or the town of the run in
  // progress (not awaited). Runs once per process; a later call is logged and changes nothing.
  void MainInGame();
  bool Entered() const { return _entered; }

  void PushTextOpenDialog(const Event::Msg::Push& msg);
  void PushTextOpenDialog(const Event::Msg::Push2& msg);
  void PushTextOpenDialog(const Event::Msg::Push3& msg);

 private:
  engine::Routine StartUp();
  // Ends a failed start-up: the error in the log and in the error window.
  void ShowFailure(const std::exception_ptr& failure);
  engine::Task<> StartUpSteps();
  engine::Routine LoginSequence();
  // Ends a login that did not reach the check: the cover lifts and the toast says so.
  void LoginFailed();
  engine::Routine EntrySequence();
  engine::Task<> EntrySteps();

  bool _entered = false;
  bool _loggingIn = false;
  engine::Routine DelayedUiUpdateAction();

  // ---- Days in town: the day cycle, the endings and the way back to the start menu ----
 public:
  // Passes days (a count, -4 for three days, any other value one day) or opens the ending whose
  // id it is given; true when an ending opened. A day without its text or energy row changes
  // nothing and is logged.
  bool NextDay(int next);
  // The first ending, in table order, bound to that day whose condition holds; -1 for none.
  int NextDayCalc(int day);
  // Whether the player meets a table condition; one without terms never holds.
  bool ConditionNoIDCalc(const Data::Condition& condition);
  void OpenEndInfo(int endingId, bool unused);
  void NextEndInfo();
  void RefMapBtn();
  // The day window's button: skips the typing, and once it has finished closes the window.
  void DayButton1();
  // The energy ad's reward: a second day's energy, once a day.
  void GetEnergy(const Event::Ad::AdPlayEndEvent& payload);
  // Gives up the run: half its return power (rounded down), then the give-up ending.
  void DropSave();
  // After an ending: a new run's state saved, the start menu shown.
  void ResetNew();
  void InTown();
  // A failure of a sequence of the game's windows: into the log and the error window.
  void ShowError(const std::exception_ptr& failure) { ShowFailure(failure); }

  static constexpr int GiveUpEnding = 10000;
  static constexpr int WoundCode = -4;
};
