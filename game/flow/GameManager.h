#pragma once
#include <array>
#include <exception>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/log/LogType.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "game/battle/BattleAttr.h"
#include "game/data/Condition.h"
#include "game/data/PlaceData.h"
#include "game/state/MsgRecord.h"

#include "game/data/TalentData.h"
#include "game/events/AdEvents.h"
#include "game/events/MsgEvents.h"
#include "game/events/SysEvents.h"
#include "game/state/AttrValue.h"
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
  bool _consumeRef = false;  // a line of EventConsume waits for GetLastEventConsume
  std::string _lastConsume;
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

  // ---- old-format dialogue costs and town conditions (GameManagerOldTown.cpp; nothing calls them)
  // Applies the cost record of dialogue button 1 (`first`) or 2 — {id, amount}, given when its
  // `_btn…Add` is set, else taken — to the player: energy (2006), a primary attribute (2000-2005),
  // a partner's favour (a role id), equipment, loot items or an achievement (given only). Returns
  // the coloured line of what changed, empty for a record that is not set or names nothing.
  std::string EventConsume(bool first);
  // The line of the record applied last, once; empty after that.
  std::string GetLastEventConsume();
  // The old-format town condition `id`: its True event id when it holds and its use limit (0: none)
  // is not reached (the use is counted), else its False event id; 0 for an unknown condition.
  int ConditionCalc(int id);


  // The login button: sign-in, profile, then the anti-addiction check (not awaited).
  void LoginTrigger();
  // Called by the anti-addiction gate on result 500: the start menu, or the town of the run in
  // progress (not awaited). Runs once per process; a later call is logged and changes nothing.
  void MainInGame();
  bool Entered() const { return _entered; }

  // Awaits a sequence run under the busy overlay and releases the overlay on every way out; a
  // failure goes to the log and the error window. True when the sequence ended well.
  engine::Task<bool> ReleasingBusy(engine::Task<> steps);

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
  // The town's energy-ad button: waits for the reward video's end and asks for the video.
  void OpenGetEnergyAD();
  // The energy ad's reward: a second day's energy, once a day.
  void GetEnergy(const Event::Ad::AdPlayEndEvent& payload);
  // Gives up the run: half its return power (rounded down), then the give-up ending.
  void DropSave();
  // After an ending: a new run's state saved, the start menu shown.
  void ResetNew();
  void InTown();
  // The town's abyss button: the layer picker rebuilt, the abyss recorded as visited, the picker
  // opened (GameManagerAbyss.cpp).
  void OpenAbyssWindow();
  // The town's team button: the party window opened (GameManagerTeam.cpp).
  void InitTeam();
  // The town point of the abyss, recorded when its picker first opens.
  static constexpr int AbyssPoint = 1400;

  static constexpr int GiveUpEnding = 10000;
  static constexpr int WoundCode = -4;

  // ---- the run's start: the talent draw and the intro (GameManagerTalent.cpp) ----
 public:
  using TalentMarks = engine::OrderedMap<int, bool>;
  using TalentCards = engine::OrderedMap<int, Data::TalentData::Index>;
  // The chances of talent tiers 1 to 5.
  static constexpr std::array<float, 5> TalentTierWeights{0.5f, 0.3f, 0.14f, 0.05f, 0.01f};
  static constexpr std::size_t TalentCardCount = 10;

  // The drawn talents, in card order.
  static inline TalentCards _tmpTalentList;

  // Fills the talent screen for the run: its saved talents, or a fresh draw when it has none.
  void StartTalent();
  // The free draw of ten talents, and the redraw a reward video pays for (seven by tier weights,
  // two of tier 4, one of tier 5). A pool that cannot supply the draw logs the shortage and
  // changes nothing.
  void RandTalent();
  void RandADTalent();
  // The redraw button: waits for the reward video's end, for this visit of the talent screen, and
  // asks for the video.
  void OpenRefTalentAD();
  // The video's end: redraws when the reward was verified and the screen is still in the visit
  // the button was pressed in.
  void GetRefTalent(const Event::Ad::AdPlayEndEvent& ad);
  // Marks or unmarks card 0 to 9; at most three marks, and cards confirmed earlier stay marked.
  void SetTalent(int card);
  // Leaves the screen without confirming; saves.
  void CloseTalent();
  // Confirms the marks as the run's talents, starts the run, saves and opens the intro.
  engine::Routine EndTalent();
  // The intro's end: the talent screen closes and the town is entered.
  void EndFirstWindow();
  // The weighted pick over single-precision weights (Battle::Calculate's): the first index whose
  // band holds a draw below the weights' sum times 1000, divided by 1000; 0 when none does. A sum
  // below 0.001 draws nothing and takes 0 as the draw.
  static int AreaGet(std::span<const float> weights);
  // Saved marks to the talents they name, dropping ids the talent table lacks, and back.
  static TalentCards D2CovDT2(const TalentMarks& marks);
  static TalentMarks DT2CovD2(const TalentCards& talents);

 private:
  // Adds distinct talent ids to `drawn` until it holds `until`, each of tier `tier` (0: a tier drawn
  // by the weights); false, with the shortage logged, when the tiers cannot supply them.
  static bool DrawTalents(std::vector<int>& drawn, std::size_t until, int tier);
  engine::Task<> EndTalentSteps();
  // Makes `drawn` the run's unmarked talents, shows and saves them.
  void TakeDraw(const std::vector<int>& drawn);
  void ClearTalentWork();
  int _talentVisit = 0;       // counts the talent screen's visits and their ends
  int _refTalentVisit = -1;   // the visit the redraw button was pressed in
  bool _talentOpen = false;   // the talent screen is in a visit

  // ---- the town's districts: their story lists, the town log, old scene lookups (GameManagerTown.cpp) ----
 public:
  // Lists the stories of a district (EnumGroup::TownPlace) the run may see today as cards in its
  // window, records the district as visited and opens the window. A district without a card
  // container, or a person row without a role row, is an error and the window stays shut.
  void OpenNewScenes(int district);
  // The district's card container; none for a value that is no district.
  engine::GameObject* GetScenesTransform(int district) const;
  // The district window's close button: no person or event open any more; a full save.
  void CloseSelect();
  // Opens the game's web page in the system browser.
  void OpenOld();
  // Adds the record's card to the log and the record to the saved log.
  void PushNewTownMsg(const Data::MsgRecord& record);
  // A card's tap: closes the district window and starts the row's story.
  void StartPlaceStory(int key, const Data::PlaceData::Place& row);
  // The template of a district row's story: "Plot/Town/<district folder>/<Path>".
  static std::string PlaceStoryPath(int district, const Data::PlaceData::Place& row);
  // Old scene ids 1000, 1100, 1200, 1300 to the containers of 居民区, 集市, 学校, 探窟协会.
  engine::GameObject* GetSenceTransform(int scene) const;
  // Shows the "unread" dot of each card of an old scene's container whose event is not visited.
  void RefNowList(int scene);
  // Rewrites the favour of every person card in the container of the old scene on display.
  void RefListPartner();
  // Whether an old scene id is a facility's (1101, 1102, 1301, 1307, 11000000 to 11000003).
  static bool GetSpecialTransform(int scene);

 private:
  // The cards of one district row; false when the row's person has no role row.
  bool AddPlaceCard(engine::GameObject& container, int key, const Data::PlaceData::Place& row);

  // ---- the attribute-point window (GameManagerPoints.cpp) ----
 public:
  // The working copy of the bought points.
  static inline Data::AttrValue _tmpPlayerAttr;

  void StartAddPoint();
  void AddPoint(int attr);
  void DelPoint(int attr);
  // "(+n)" with the points added to the attribute in this visit, or nothing.
  static std::string GetAddPointStr(int attr);
  void EndAddPoint();
  void CloseAddPoint();
  // The reset button: waits for the reward video's end and asks for the video.
  void OpenResetPointAD();
  // The video's end: refunds every bought point when the reward was verified.
  void ResetPoint(const Event::Ad::AdPlayEndEvent& ad);
  // Every attribute's added points back to 0.
  static void ResetAddPointDir();

 private:
  // The point window's texts and buttons from the working copy.
  void ShowWorkingPoints();
};
