#pragma once
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"
#include "game/battle/BattleManager.h"
#include "game/events/AbyssEvents.h"
#include "game/state/EquipSave.h"
#include "game/state/GameSaveAbyss.h"
#include "game/state/StackSave.h"
#include "game/story/Abyss/指定物品.h"

class AudioManager;
class UIManager;

namespace UI {

class AbyssBackWindow;
class AbyssEndWindow;
class AbyssMsgCard;
class AbyssSpecialWindow;
class LoadDataWindow;

// The expedition screen. An expedition starts with Window() (log, bags and line-up new) and runs
// layer after layer: Init(layer) loads the layer's story on a host under FsmList, and the story
// drives the screen through the operations below: dialogue cards with options, loot cards and the
// two bags, money and return-power lines, the bottom buttons, the parked continue, the captions.
// Every exploration step costs the team a curse step (AbyssCurse.cpp); a won fight pays its loot
// (AbyssLoot.cpp). The battle engine beside it writes its lines into the log.
class Abyss : public engine::Behaviour {
 public:
  // A continue action parked by a story (sends the story's event).
  using 接下来的事件 = std::function<void()>;
  // A loot card's content: item or equipment id to count, in the order they were added.
  using ItemCounts = engine::OrderedMap<int, int>;

  static constexpr const char* Logtag = "Abyss";
  // The id of no one, for _nowDeadID and _nowCvLostID.
  static constexpr int NoOne = INT_MIN;
  // The deepest layer; no layer above it is ever started.
  static constexpr int LastLayer = Data::GameSave::Abyss::LastLayer;

  bool BattleDebugMode = false;
  engine::Ref<Battle::BattleManager> battleManager;
  engine::Ref<UIManager> uiManager;
  engine::Ref<engine::TextLabel> phText;
  engine::Ref<engine::TextLabel> cpText;
  engine::Ref<engine::TextLabel> agiText;
  engine::Ref<engine::TextLabel> chText;
  engine::Ref<engine::TextLabel> prText;
  engine::Ref<engine::TextLabel> fcText;
  // Written by the status refresh.
  engine::Ref<engine::TextLabel> moneyText;
  engine::Ref<engine::TextLabel> energyText;
  engine::Ref<engine::TextLabel> goPowerText;
  engine::Ref<engine::TextLabel> levelText;
  engine::Ref<engine::TextLabel> levelName;
  engine::Ref<engine::TextLabel> depthText;
  engine::Ref<engine::GameObject> ourGroup;
  engine::Ref<engine::GameObject> enemyGroup;
  engine::Ref<engine::GameObject> msgList;
  engine::Ref<engine::GameObject> msgRect;
  // Bound in the scene.
  engine::Ref<engine::Button> back;
  engine::Ref<engine::Button> nextLevel;
  engine::Ref<engine::Button> next;
  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::GameObject> buttonGroup;
  // Left: back to town (bound in the scene); centre: go on exploring; right: look around.
  engine::Ref<engine::Button> bottomBtnLeft;
  engine::Ref<engine::Button> bottomBtnCenter;
  engine::Ref<engine::Button> bottomBtnRight;
  engine::Ref<AbyssEndWindow> abyssEndWindow;
  // The forced return's confirmation (opened by `back` and the settings' forced return).
  engine::Ref<AbyssBackWindow> abyssBackWindow;
  engine::Ref<AbyssSpecialWindow> abyssSpecialWindow;
  // The prompts of the curse step.
  engine::Ref<AbyssSpecialWindow> cvAndDeadAbyssSpecialWindow;
  engine::Ref<LoadDataWindow> loadDataWindow;
  engine::Ref<AudioManager> audioManager;
  // Shown while fights run fast.
  engine::Ref<engine::GameObject> battleSpeedUp;

  int _nowLayer = 1;
  // The depth in metres the layer's story reported last.
  int _nowLevel = 0;
  std::vector<int> _battleEnemy;  // never used
  // Emptied at every layer start; nothing sets it.
  engine::Ref<AbyssMsgCard> _abyssMsgCard;
  // Return power gathered on this expedition.
  int goPowerGet = 0;
  // What the last curse step found: ids dead, ids newly cursed.
  std::vector<int> _deadList;
  std::vector<int> _cvLostList;
  std::vector<Data::ItemData::ItemSave> _abyssBackpackItem;
  std::vector<Data::ItemData::EquipSave> _abyssBackpackEquip;
  // Positions in the two bags that the way home loses.
  std::vector<int> _itemDropList;
  std::vector<int> _equipDropList;
  // The newest dialogue card.
  engine::Ref<AbyssMsgCard> _lastMsgCard;
  // Where the layers' story hosts are made.
  engine::Ref<engine::GameObject> FsmList;
  bool _lastBattleIsWin = false;  // never used
  std::string _lastBattleMsg;     // never used
  接下来的事件 NextEvent;
  int _nowDeadID = NoOne;
  int _nowCvLostID = NoOne;
  // A card was added since the last layout pass (read by Ref()).
  bool run = false;
  // 1 while the expedition runs; -5, -4 or -3 once a way home was chosen; 0 once a story's ending
  // closed the expedition.
  int _backStatus = 1;

  // ---- starting, layers, captions (Abyss.cpp) ----
  // A new expedition: log, story hosts, bags and dead list emptied, abyss music, the line-up,
  // return power 0, no one prompted, the town-change payload, the panels refreshed.
  void Window();
  // Starts a layer's story (1 to 9): background, log emptied, the host "深渊剧情状态机 Level<n>"
  // under FsmList with its end callback starting the next layer. A story that cannot start is an
  // error naming its path (log and error window), and the left bottom button shows to go home.
  void Init(int layer);
  void Open();
  // Hides the screen, drops the newest card, saves, and tells the game the player is in town.
  void Close();
  // "第…层" and the layer's name; the current layer.
  void SetLevelText(int level);
  // "地下{0}米"; the current depth.
  void SetDepthText(int depth);
  // The protagonist's derived primaries in the six labels; "-1" in each while the battle engine
  // has no protagonist unit.
  void RefPlayerInfo();

  // ---- the message log (AbyssLog.cpp) ----
  // Hides the newest card's options and makes a new newest card (null when the log is not bound).
  AbyssMsgCard* LastMsgCard();
  void CloseLastMsgCardButton();
  // A plain card at the end of the log: no option buttons, no loot icons, the text.
  void PushNewMsg(const std::string& text);
  void PushNewInfo(const std::string& text, bool skip);
  // A loot card: "获得物品 " and the text over one icon per entry, or the text alone.
  void PushNewItem(const ItemCounts& items, const std::string& text);

  // ---- the bags, money and return power (AbyssBags.cpp) ----
  void PushItems(const std::vector<Fsm::Abyss::指定物品>& group);
  void PushEquips(const std::vector<Fsm::Abyss::指定物品>& group);
  void PushMoney(int coin);
  void PushGoPower(int power);
  // Battle loot (and the story's finds): one more of each id in the item bag, and its card.
  void GetItemGroupEvent(const Event::Abyss::ItemGroup& group);

  // ---- the buttons (AbyssButtons.cpp) ----
  // EnumGroup::AbyssBottom: 0 all three, 1 left and right, 2 centre and right; any other value
  // only shows the centre one.
  void SetBottomBtn(int mode);
  void SetBottomBtnClose();
  // The parked continue, taken and cleared before it runs.
  void ContinueExplore();
  // The parked continue if there is one; else a curse step and, past the layer's last level, the
  // next layer (never above 9, never while a fight runs).
  void NextLevel();
  void ChangeBattleSpeed();
  // Registers the expedition's payload handlers (once, at start-up).
  void BindEvent();
  void UnitDead(const Battle::BattleManager::NoBattleDeadEvent& dead);

  // ---- the curse and death step (AbyssCurse.cpp) ----
  void CvOrDeadFirstCalc();
  void CvOrDeadLastCalc();

  // ---- fights (AbyssLoot.cpp) ----
  void BattleEndEnemyDrop(const std::vector<int>& battleEnemy);

  // ---- ways home and the return (AbyssWays.cpp) ----
  // Each way home fixes the losses by its rule (none with talent 1015), fills the end window with
  // its texts and opens it; the end window's confirm runs BackTownFunc. Only the first way home of
  // an expedition counts (while _backStatus is 1); a later one, or one after a story's ending,
  // changes nothing. A way home taken during a fight stops the fight without its callbacks.
  // The return button: nothing lost, -5.
  void BackGround();
  // Only calls BackGround.
  void Back();
  // The forced return: quality 1 to 3 each lost at 1/2, -5.
  void MandatoryBackGround();
  // The teleport return: nothing lost, -3 (no caller).
  void Transmit();
  // Fleeing a dying partner: quality 1 to 5 lost, -5.
  void GetAway();
  // 星云 died: quality 1 to 3 lost, 4 and 5 each at 1/2, -4 (three days pass).
  void PlayerDead();
  // A story's ending: the screen closes and the ending window opens; bags and return power are
  // not banked. Refused (logged) once a way home was taken.
  void EndChange(int endID);
  void ClearDropList();
  // The end window's confirm: lost entries out of the bags, the rest into the inventory, the
  // return power banked, town music, the day advance with _backStatus, the screen closed. Runs
  // once per way home; a second call while or after it runs does nothing.
  engine::Task<> BackTownFunc();

  // ---- operations no game code calls (AbyssUncalled.cpp) ----
  void Init(int layer, int level);
  void ClearMsgList();
  void CloseBtnAndNext();
  void CloseBtnButNoNext();
  // Every end of frame: while `run` is set, rebuilds the log's layout and clears it.
  engine::Routine Ref();
  static void ForceRebuildLayout(engine::GameObject& rect);
  void BattleBind(const Battle::BattleManager::BattleEvent& event);

  ~Abyss() override;

 private:
  // Hides the screen and drops the newest card (no save, no payload).
  void Hide();
  // The common steps of every way home; `loses` tells by quality whether an entry is lost.
  void WayHome(const char* way, int status, const std::string& desc, const std::string& noHave,
               const std::function<bool(int)>& loses);
  // The return to town of the current way home has begun.
  bool _returnStarted = false;
  // The prompts' two sequences of the curse step.
  engine::Routine ContinueWithoutPartner();
  engine::Routine CursedAcknowledged();
};

}  // namespace UI
