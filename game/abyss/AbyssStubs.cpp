// Placeholders while the expedition screen is being built; each goes as its real body lands.
#include "game/abyss/Abyss.h"
#include "game/abyss/AbyssMsgCard.h"
#include "game/abyss/AbyssSpecialWindow.h"

namespace UI {

// Empty bodies let callers link: TownAbyss::StartLayer can call Window, Init and Open, and nothing
// happens.
void Abyss::Window() {}
void Abyss::Init(int) {}
void Abyss::Open() {}
void Abyss::Close() {}
void Abyss::SetLevelText(int) {}
void Abyss::SetDepthText(int) {}
// Null means there is no card, so a caller has to test the result before using it.
AbyssMsgCard* Abyss::LastMsgCard() { return nullptr; }
void Abyss::CloseLastMsgCardButton() {}
void Abyss::PushNewInfo(const std::string&, bool) {}
void Abyss::PushNewItem(const ItemCounts&, const std::string&) {}
void Abyss::PushItems(const std::vector<Fsm::Abyss::指定物品>&) {}
void Abyss::PushEquips(const std::vector<Fsm::Abyss::指定物品>&) {}
void Abyss::PushMoney(int) {}
void Abyss::PushGoPower(int) {}
void Abyss::GetItemGroupEvent(const Event::Abyss::ItemGroup&) {}
void Abyss::SetBottomBtn(int) {}
void Abyss::SetBottomBtnClose() {}
void Abyss::ContinueExplore() {}
void Abyss::NextLevel() {}
void Abyss::ChangeBattleSpeed() {}
void Abyss::BindEvent() {}
void Abyss::UnitDead(const Battle::BattleManager::NoBattleDeadEvent&) {}
void Abyss::CvOrDeadFirstCalc() {}
void Abyss::CvOrDeadLastCalc() {}
void Abyss::BattleEndEnemyDrop(const std::vector<int>&) {}
void Abyss::PlayerDead() {}
void Abyss::GetAway() {}
void Abyss::Init(int, int) {}
void Abyss::ClearMsgList() {}
void Abyss::CloseBtnAndNext() {}
void Abyss::CloseBtnButNoNext() {}
// The co_return makes this a coroutine that finishes without waiting, unlike the endless loop in
// AbyssUncalled.cpp.
engine::Routine Abyss::Ref() { co_return; }
void Abyss::ForceRebuildLayout(engine::GameObject&) {}
void Abyss::BattleBind(const Battle::BattleManager::BattleEvent&) {}
Abyss::~Abyss() = default;
engine::Routine Abyss::ContinueWithoutPartner() { co_return; }
engine::Routine Abyss::CursedAcknowledged() { co_return; }

// Null here too, so code that binds a listener must check the button first.
engine::Button* AbyssMsgCard::SetButton(int, const std::string&) { return nullptr; }
engine::Button* AbyssMsgCard::SetContinue() { return nullptr; }

// AbyssSpecialWindow.cpp defines these four members as well, and a program can link just one
// definition of each.
void AbyssSpecialWindow::SetText(const std::string&) {}
engine::Button* AbyssSpecialWindow::SetButton(int, const std::string&) { return nullptr; }
void AbyssSpecialWindow::Open() {}
// Gives the same true as the timed close but without its delays, so an awaiting caller is not held
// up.
engine::Task<bool> AbyssSpecialWindow::Close() { co_return true; }

}  // namespace UI
