#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/fsm/StateMachine.h"
#include "engine/widgets/Button.h"
#include "game/abyss/Abyss.h"
#include "game/abyss/AbyssMsgCard.h"
#include "game/abyss/AbyssSelectButton.h"
#include "game/abyss/AbyssSpecialSelectButton.h"
#include "game/abyss/AbyssSpecialWindow.h"
#include "game/battle/BattleAttr.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Display.h"
#include "game/events/EventManager.h"
#include "game/state/GameSavePlayer.h"
#include "tests/game/battle/BattleLoopFixture.h"
#include "tests/game/flow/GameSceneTest.h"

// Which option of each card and special event the player takes, and which bound bottom button
// first: the first and "探索周围", or the last and "继续探索".
enum class Way { First, Last };

// The game's real layer stories on the whole scene, played as a player would on the virtual
// clock: 星云 alone and strong enough that every fight is over in a few blows and a layer's curse
// steps never spend his 抗压, every draw the lowest. Press() makes one move: the first (or last)
// option of the newest card or of the story's special event, else a bottom button the story
// bound, else the screen's continue button. The last layer's ending choice is never pressed.
class AbyssPlayFixture : public GameSceneTest {
 protected:
  // Counts the fights the battle engine ends, and how many of them were won.
  struct Fights {
    int won = 0;
    int lost = 0;
    void End(const Battle::BattleManager::BattleEndEvent& e) { ++(e.BattleIsWin ? won : lost); }
  };
  AbyssPlayFixture() : GameSceneTest(GAME_CONTENT_DIR) {}
  void SetUp() override {
    GameSceneTest::SetUp();
    For(5000);  // the start-up: tables, save, scene wiring
    abyss = e.GetScene().Find("Canvas/Abyss")->GetComponent<UI::Abyss>();
    bm = abyss->battleManager.Get();
    using A = Battle::BattleAttr;
    for (A attr : {A::PH, A::CP, A::AGI, A::PR, A::FC}) Data::GameSave::Player::PushEventPoint(attr, 5000);
    Battle::Display::RefPlayer();
    previous = engine::Random::Install(std::make_unique<LowestDraws>());
    EventManager::Register(&fights, &Fights::End);
  }
  void TearDown() override {
    EventManager::Unregister(&fights, &Fights::End);
    engine::Random::Install(std::move(previous));
    Battle::Display::Player = Battle::Figure{};
    GameSceneTest::TearDown();
  }

  // A new expedition on layer n.
  void Start(int n) {
    abyss->Window();
    abyss->Init(n);
    abyss->Open();
  }
  // One move; false when there was nothing to press and no fight running.
  bool Press(Way way) {
    if (bm->_battleStatus) return true;
    engine::Button* button = Option(way);
    if (!button) button = SpecialOption(way);
    if (!button) button = BoundBottomButton(way);
    if (!button && abyss->NextEvent) button = abyss->next.Get();
    if (button) button->Click();
    return button != nullptr;
  }

  // The first (or last) shown option button of the newest card, or null.
  engine::Button* Option(Way way) {
    UI::AbyssMsgCard* card = abyss->_lastMsgCard.Get();
    engine::Button* found = nullptr;
    if (!card || !card->buttonGroup) return found;
    for (std::size_t i = 0; i < card->buttonGroup->ChildCount(); ++i) {
      engine::GameObject* child = card->buttonGroup->Child(i);
      auto* option = child->GetComponent<UI::AbyssSelectButton>();
      if (!child->ActiveSelf() || !option || !option->selfBtn) continue;
      found = option->selfBtn.Get();
      if (way == Way::First) break;
    }
    return found;
  }
  // The first (or last) option of the story's special event while it waits for one, or null; null
  // too on the last layer's ending choice.
  engine::Button* SpecialOption(Way way) {
    if (AtTheEndingChoice()) return nullptr;
    engine::Button* found = nullptr;
    ForEachSpecialOption([&](engine::Button& button, const std::string&) {
      if (way == Way::Last || !found) found = &button;
    });
    return found;
  }
  // The special event's option with this caption, or null.
  engine::Button* SpecialOption(const std::string& caption) {
    engine::Button* found = nullptr;
    ForEachSpecialOption([&](engine::Button& button, const std::string& text) {
      if (text == caption) found = &button;
    });
    return found;
  }
  // The captions of the special event's options waiting for a press.
  std::vector<std::string> SpecialCaptions() {
    std::vector<std::string> captions;
    ForEachSpecialOption([&](engine::Button&, const std::string& text) { captions.push_back(text); });
    return captions;
  }
  // A bottom button the story bound, or null.
  engine::Button* BoundBottomButton(Way way) {
    engine::Button* right = abyss->bottomBtnRight.Get();
    engine::Button* centre = abyss->bottomBtnCenter.Get();
    for (engine::Button* b : way == Way::First ? std::array{right, centre} : std::array{centre, right})
      if (b && b->Owner().ActiveSelf() && b->ListenerCount() > 0) return b;
    return nullptr;
  }
  // The running layer's story machine, or null.
  const engine::fsm::StateMachine* Machine(int layer) {
    engine::GameObject* host = abyss->FsmList->FindChild("深渊剧情状态机 Level" + std::to_string(layer));
    return host ? host->GetComponent<engine::fsm::StateMachine>() : nullptr;
  }
  // The current state of the running layer's story, or "".
  std::string StoryState() {
    const engine::fsm::StateMachine* machine = Machine(abyss->_nowLayer);
    return machine && machine->CurrentState() ? *machine->CurrentState() : std::string{};
  }
  // The last layer's choice of its endings: alone, or with a partner in the team.
  bool AtTheEndingChoice() {
    const std::string state = StoryState();
    return abyss->_nowLayer == 9 && (state == "终章" || state == "同伴终章");
  }

  UI::Abyss* abyss = nullptr;
  Battle::BattleManager* bm = nullptr;
  Fights fights;
  std::unique_ptr<engine::RandomSource> previous;

 private:
  template <class F>
  void ForEachSpecialOption(F&& f) {
    UI::AbyssSpecialWindow* window = abyss->abyssSpecialWindow.Get();
    if (!window || !window->buttonGroup) return;
    for (std::size_t i = 0; i < window->buttonGroup->ChildCount(); ++i) {
      engine::GameObject* child = window->buttonGroup->Child(i);
      auto* option = child->GetComponent<UI::AbyssSpecialSelectButton>();
      if (!child->ActiveSelf() || !option || !option->selfBtn || !option->selfBtn->interactable ||
          option->selfBtn->ListenerCount() == 0)
        continue;
      f(*option->selfBtn, option->buttonInfoText ? option->buttonInfoText->text : std::string{});
    }
  }
};
