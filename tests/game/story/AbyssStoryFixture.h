#pragma once
// The expedition screen with its parts (captions, bottom buttons, option templates), the game's
// story actions and a probe action, and a line-up whose protagonist carries 500 curse points that
// one curse step of layer 1 lowers by 5. A test writes an abyss template's states and runs them on
// a story object of its own; the click sounds and the probe's entries are recorded with what the
// curse had taken by then.
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/fsm/ActionRegistry.h"
#include "engine/fsm/StateMachine.h"
#include "engine/fsm/TemplateCheck.h"
#include "engine/widgets/Typewriter.h"
#include "game/events/AudioEvents.h"
#include "game/data/GlobalData.h"
#include "game/events/EventManager.h"
#include "game/story/AbyssFsmManager.h"
#include "game/story/StoryRegistry.h"
#include "tests/game/abyss/AbyssScreenFixture.h"

class AbyssStoryFixture : public AbyssScreenFixture {
 protected:
  // Calls `onEnter` when its state is entered.
  struct Probe : engine::fsm::Action {
    static inline std::function<void()> onEnter;
    void OnEnter() override {
      if (onEnter) onEnter();
    }
  };
  struct Clicks {
    std::function<void()> heard;
    void Click(const Event::Audio::clickButton&) {
      if (heard) heard();
    }
  };

  void SetUp() override {
    AbyssScreenFixture::SetUp();
    StoryRegistry::Fill(registry);
    registry.Add<Probe>("Test.Probe", engine::fsm::Host::Abyss, engine::fsm::Sends::Nothing, engine::fsm::Finishes::Never);
    Protagonist(100, 1, 500);
    bm->Input();
    Sys::JsReader::CvDel.Set(1, 5);
    Probe::onEnter = [this] { probed.push_back(Moment()); };
    clicks.heard = [this] { heard.push_back(Moment()); };
    EventManager::Register(&clicks, &Clicks::Click);
  }
  void TearDown() override {
    Probe::onEnter = nullptr;
    Data::GlobalData::EquipQuality.clear();
    AbyssScreenFixture::TearDown();
  }

  // Runs an abyss template starting at "A" with these states on a new story object whose host
  // knows the screen (unless told), through its first frame.
  engine::fsm::StateMachine& Run(const std::string& states, bool withScreen = true) {
    engine::fsm::CheckReport report;
    auto story = engine::fsm::TemplateCheck::Check(R"({"host": "Abyss", "start": "A", "states": [)" + states + "]}",
                                                   "Plot/Abyss/T", registry, registry.Lookups(), report);
    EXPECT_EQ(report.Errors(), 0) << (report.Findings().empty() ? "" : report.Findings()[0].text);
    EXPECT_TRUE(story);
    auto& object = e.GetScene().Root().AddChild("Story");
    host = &object.AddComponent<AbyssFsmManager>();
    if (withScreen) host->abyssManager = abyss;
    host->结束事件 = [this] { ++ends; };
    machine = &object.AddComponent<engine::fsm::StateMachine>(story);
    e.GetLoop().RunFrame(0.01);
    return *machine;
  }
  std::string State() const {
    if (machine->Stopped()) return "stopped";
    return machine->CurrentState() ? *machine->CurrentState() : "";
  }
  // Curse steps run so far.
  int Drains() const { return (500 - bm->_myselfCard->GetCv()) / 5; }

  // The newest card's shown option captions.
  std::vector<std::string> Options() const { return Shown<UI::AbyssSelectButton>(*abyss->_lastMsgCard->buttonGroup); }
  engine::Button& Option(std::size_t i) const {
    return *abyss->_lastMsgCard->buttonGroup->Child(i)->GetComponent<UI::AbyssSelectButton>()->selfBtn;
  }
  void Press(engine::Button& button) {
    button.Click();
    e.GetLoop().RunFrame(0.01);
  }
  // The newest log card's text.
  std::string LastText() const { return TextAt(abyss->msgList->ChildCount() - 1); }

  // What had happened by a click or a probe: curse steps, the state, the newest card's shown options.
  struct Seen {
    int drains;
    std::string state;
    std::size_t options;
    bool operator==(const Seen&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Seen& s) {
      return out << "{drains " << s.drains << ", state \"" << s.state << "\", options " << s.options << "}";
    }
  };
  Seen Moment() const {
    return {Drains(), State(), abyss->_lastMsgCard ? Options().size() : 0};
  }

  engine::fsm::ActionRegistry registry;
  AbyssFsmManager* host = nullptr;
  engine::fsm::StateMachine* machine = nullptr;
  int ends = 0;
  Clicks clicks;
  std::vector<Seen> heard;
  std::vector<Seen> probed;
};
