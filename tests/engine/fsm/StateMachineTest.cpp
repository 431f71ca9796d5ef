/*
 * Runs small story templates through the checker and the state machine, and compares what the
 * actions noted with what the run rules promise. Attach turns JSON states into a checked story on
 * a new scene object, and the next frame enters the start state. Its actions append to the global
 * journal or leave senders in a global list, which the test fires later to act as a player's click
 * or a late finish. State tells where the machine rests, stops counts its reports of stopping, and
 * the capture sink keeps the log lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/fsm/StateMachine.h"
#include "engine/fsm/TemplateCheck.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "tests/engine/fsm/StoryFixture.h"

namespace {

using engine::fsm::StateMachine;

class StateMachineTest : public ::testing::Test {
 protected:
  // The journal and the sender list are globals shared with other tests, so they are emptied
  // before and after each one.
  StateMachineTest() {
    story_test::Reset();
    story_test::Fill(registry);
    engine::Log::AddSink(log);
    e.GetScene().Load();
  }
  ~StateMachineTest() override {
    // The log is global and outlives the fixture, so the sink has to be taken out by hand.
    engine::Log::RemoveSink(log);
    story_test::Reset();
  }
  // A machine over a town template starting at "A" with these states, on a new object.
  StateMachine& Attach(const std::string& states) {
    engine::fsm::CheckReport report;
    // The lookups are left empty, so the item ids in these templates need no rows.
    auto story = engine::fsm::TemplateCheck::Check(R"({"host": "Town", "start": "A", "states": [)" + states + "]}",
                                                   "Plot/T", registry, {}, report);
    // Warnings are let through; only an error fails here, and the first finding is printed.
    EXPECT_EQ(report.Errors(), 0) << (report.Findings().empty() ? "" : report.Findings()[0].text);
    object = &e.GetScene().Root().AddChild("Story");
    // Test.Stray looks for this host component and adds "@inn" to its journal line when it finds
    // it.
    object->AddComponent<story_test::Inn>();
    StateMachine& m = object->AddComponent<StateMachine>(story);
    m.onStopped = [this] { ++stops; };
    return m;
  }
  std::string State(const StateMachine& m) const {
    // Stopped is asked first, so a stopped machine reads "stopped" whatever state it was in. A
    // machine that has not entered a state yet reads as an empty text.
    if (m.Stopped()) return "stopped";
    return m.CurrentState() ? *m.CurrentState() : "";
  }

  engine::Engine e{{}};
  engine::fsm::ActionRegistry registry;
  std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
  // Owned by the scene. It points at the object of the latest Attach and must not be used once
  // that object is destroyed.
  engine::GameObject* object = nullptr;
  // A count and not a flag, so that a second report of the same stop would show.
  int stops = 0;
};

TEST_F(StateMachineTest, StartsOnItsFirstFrameAndEntersTheActionsInOrder) {
  StateMachine& m = Attach(R"({"name": "A", "actions": [{"action": "Test.Step", "记录": "a1"},
                                                        {"action": "Test.Step", "记录": "a2"}]})");
  // Attaching enters nothing yet; the start state waits for the first frame.
  EXPECT_TRUE(story_test::journal.empty());
  EXPECT_EQ(m.CurrentState(), nullptr);
  e.GetLoop().RunFrame(0.01);
  EXPECT_EQ(story_test::journal, (std::vector<std::string>{"a1", "a2"}));
  EXPECT_EQ(State(m), "A");
  e.GetLoop().RunFrames(3);
  EXPECT_EQ(story_test::journal.size(), 2u) << "the start state is entered once";
}

TEST_F(StateMachineTest, EventsFinishesAndStopsFollowTheRunRules) {
  struct Case {
    const char* name;
    std::string states;
    std::vector<std::string> journal;
    std::string state;  // where it rests, or "stopped"
    std::string logged;  // an error line the run writes, or empty
  };
  // The resting state that several cases append as the target of their transition.
  const std::string b = R"({"name": "B", "actions": [{"action": "Test.Step", "记录": "b"}]})";
  // A relay of exactly 1000 entries, A then S1 … S999, each sending on to the next.
  std::string relay = R"({"name": "A", "actions": [{"action": "Test.Step", "发送": "下"}], "transitions": [{"event": "下", "to": "S1"}]})";
  // Writes S1 to S998, each sending on to the next. S999 follows separately and sends nothing, so
  // the chain comes to rest there after 1 + 999 = 1000 entries.
  for (int i = 1; i < 999; ++i)
    relay += ", {\"name\": \"S" + std::to_string(i) +
             R"(", "actions": [{"action": "Test.Step", "发送": "下"}], "transitions": [{"event": "下", "to": "S)" +
             std::to_string(i + 1) + "\"}]}";
  relay += R"(, {"name": "S999", "actions": [{"action": "Test.Step"}]})";
  // The journal gets an empty line for each Test.Step without a note, so its length counts
  // entries. In the endless loop A takes the odd entries and B the even ones, so entry 1000 is B;
  // its send would need one more entry, and the error therefore names B. The relay also makes 1000
  // entries, but its last state sends nothing, so it must rest without an error. In the finish
  // case both actions finish, yet B is entered once, after f2.
  const std::vector<Case> cases = {
      {"a send leaves when its action returns; later actions are not entered",
       R"({"name": "A", "actions": [{"action": "Test.Step", "记录": "a1", "发送": "走"}, {"action": "Test.Step", "记录": "a2"}],
           "transitions": [{"event": "走", "to": "B"}]}, )" + b,
       {"a1", "b"}, "B", ""},
      {"send then finish: the finish belongs to an entry that is over",
       R"({"name": "A", "actions": [{"action": "Test.Step", "记录": "a", "发送": "走", "完成": 1}],
           "transitions": [{"event": "走", "to": "B"}, {"event": "FINISHED", "to": "C"}]}, )" + b +
           R"(, {"name": "C", "actions": [{"action": "Test.Step", "记录": "c"}]})",
       {"a", "b"}, "B", ""},
      {"FINISHED is taken after all actions were entered, once per entry",
       R"({"name": "A", "actions": [{"action": "Test.Step", "记录": "f1", "完成": 1}, {"action": "Test.Step", "记录": "f2", "完成": 1}],
           "transitions": [{"event": "FINISHED", "to": "B"}]}, )" + b,
       {"f1", "f2", "b"}, "B", ""},
      {"a state without FINISHED ignores finishes",
       R"({"name": "A", "actions": [{"action": "Test.Step", "记录": "f", "完成": 1}]})", {"f"}, "A", ""},
      {"an event without a transition is logged and dropped",
       R"({"name": "A", "description": "夜深了", "actions": [{"action": "Test.Stray"}, {"action": "Test.Step", "记录": "a2"}]})",
       {"stray:夜深了@inn", "a2"}, "A",
       "[Fsm] Plot/T, state \"A\", action 1 \"Test.Stray\": no transition on the event \"无处\"; it is dropped"},
      {"a loop of instant events stops after 1000 entries",
       R"({"name": "A", "actions": [{"action": "Test.Step", "发送": "走"}], "transitions": [{"event": "走", "to": "B"}]},
          {"name": "B", "actions": [{"action": "Test.Step", "发送": "回"}], "transitions": [{"event": "回", "to": "A"}]})",
       std::vector<std::string>(1000, ""), "stopped",
       "[Fsm] Plot/T, state \"B\", action 1 \"Test.Step\": 1000 state entries without returning to the loop; the story "
       "stops"},
      {"a relay of 1000 entries is no loop", relay, std::vector<std::string>(1000, ""), "S999", ""},
      {"a throwing action stops the machine",
       R"({"name": "A", "actions": [{"action": "Test.Step", "记录": "a1"}, {"action": "Test.Step", "记录": "a2", "抛出": 1},
                                   {"action": "Test.Step", "记录": "a3"}]})",
       {"a1", "a2"}, "stopped", "[Fsm] Plot/T, state \"A\", action 2 \"Test.Step\": the test action failed; the story stops"},
  };
  for (const Case& c : cases) {
    // The cases share one fixture, so the journal, the log and the stop count start fresh for
    // each.
    story_test::Reset();
    log->Clear();
    stops = 0;
    StateMachine& m = Attach(c.states);
    // The first frame does the whole run; the second would reveal anything entered late or twice.
    e.GetLoop().RunFrames(2);
    EXPECT_EQ(story_test::journal, c.journal) << c.name;
    EXPECT_EQ(State(m), c.state) << c.name;
    EXPECT_EQ(stops, c.state == "stopped" ? 1 : 0) << c.name;
    std::vector<std::string> errors;
    // Other kinds of log line are ignored. Comparing the whole list also catches an extra error,
    // not just a missing one.
    for (const auto& l : log->Lines())
      if (l.type == engine::LogType::Error) errors.push_back(l.message);
    EXPECT_EQ(errors, c.logged.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.logged}) << c.name;
    // Otherwise this machine would still be in the scene during the next case's frames.
    engine::GameObject::Destroy(object);
  }
}

TEST_F(StateMachineTest, SendersOfAnEntryThatIsOverDoNothing) {
  StateMachine& m = Attach(R"({"name": "A", "actions": [{"action": "Test.Click", "事件": "点"}], "transitions": [{"event": "点", "to": "B"}]},
                              {"name": "B", "actions": [{"action": "Test.Click", "事件": "回"}], "transitions": [{"event": "回", "to": "A"}]})");
  e.GetLoop().RunFrame(0.01);
  // A reference to the global list, so it shows new senders as states are entered: s[0] from the
  // first A, s[1] from B, s[2] from the second A. Its size therefore also counts the entries.
  auto& s = story_test::senders;
  ASSERT_EQ(s.size(), 1u);
  EXPECT_TRUE(s[0].StillCurrent());
  // The transition happens inside Send; no frame is needed for the machine to reach B.
  s[0].Send();
  EXPECT_EQ(State(m), "B");
  EXPECT_FALSE(s[0].StillCurrent());
  s[0].Send();  // a second click on a dialogue already left
  EXPECT_EQ(State(m), "B");
  s[1].Send();
  EXPECT_EQ(State(m), "A");
  ASSERT_EQ(s.size(), 3u);
  s[0].Send();  // A again, but a new entry of it
  EXPECT_EQ(s.size(), 3u);
  EXPECT_FALSE(s[0].StillCurrent());
  EXPECT_TRUE(s[2].StillCurrent());

  engine::GameObject::Destroy(object);
  EXPECT_FALSE(s[2].StillCurrent());
  s[2].Send();  // to a destroyed machine
  EXPECT_EQ(s.size(), 3u);
}

TEST_F(StateMachineTest, AFinishAfterTheEntryTakesFinishedOnce) {
  StateMachine& m = Attach(R"({"name": "A", "actions": [{"action": "Test.Wait"}], "transitions": [{"event": "FINISHED", "to": "B"}]},
                              {"name": "B", "actions": [{"action": "Test.Step", "记录": "b"}]})");
  e.GetLoop().RunFrame(0.01);
  EXPECT_EQ(State(m), "A");
  ASSERT_EQ(story_test::senders.size(), 1u);
  story_test::senders[0].Send();
  // The machine has already left A, so this second finish is ignored and the journal holds "b"
  // once.
  story_test::senders[0].Send();
  EXPECT_EQ(State(m), "B");
  EXPECT_EQ(story_test::journal, std::vector<std::string>{"b"});
}

TEST_F(StateMachineTest, AStoppedMachineIgnoresItsSendersAndAnActionMayDestroyItsOwnObject) {
  StateMachine& m = Attach(R"({"name": "A", "actions": [{"action": "Test.Click", "事件": "点"}, {"action": "Test.Step", "抛出": 1}],
                                "transitions": [{"event": "点", "to": "A"}]})");
  e.GetLoop().RunFrame(0.01);
  EXPECT_EQ(State(m), "stopped");
  // The click action kept its sender before the second action threw, so this sender belongs to a
  // stopped machine.
  EXPECT_FALSE(story_test::senders.at(0).StillCurrent());
  story_test::senders[0].Send();
  // Entering A again would have added a second sender.
  EXPECT_EQ(story_test::senders.size(), 1u);
  engine::GameObject::Destroy(object);

  story_test::Reset();
  Attach(R"({"name": "A", "actions": [{"action": "Test.Step", "记录": "x", "销毁": 1}, {"action": "Test.Step", "记录": "y"}]})");
  e.GetLoop().RunFrame(0.01);
  // The first action destroys the object in the middle of the entry, so the machine must not go on
  // to the action that notes "y".
  EXPECT_EQ(story_test::journal, std::vector<std::string>{"x"});
  EXPECT_EQ(e.GetScene().Find("Story"), nullptr);

  story_test::Reset();
  StateMachine& last = Attach(R"({"name": "A", "actions": [{"action": "Test.Step", "抛出": 1}]})");
  // Replaces the counting callback of Attach, so the machine's object is destroyed while the
  // machine is still reporting its stop.
  last.onStopped = [this] { engine::GameObject::Destroy(object); };  // the town closes its window
  e.GetLoop().RunFrame(0.01);
  EXPECT_EQ(e.GetScene().Find("Story"), nullptr);
}

TEST_F(StateMachineTest, ActionsGetTheirFieldsWithDefaultsAndMemberNumbers) {
  // The two actions leave out different fields, so between them they show both given values and
  // defaults.
  Attach(R"({"name": "A", "actions": [
      {"action": "Test.Give", "物品id": 3101, "对话者": "漓梦", "怪物": ["旁白", 100], "选项": [{"触发事件": "好"}]},
      {"action": "Test.Give", "物品id": 1, "触发概率": 0.25, "文本": "谢谢", "对话者": 7, "人物": "漓梦", "怪物": []}],
      "transitions": [{"event": "好", "to": "A"}]})");
  e.GetLoop().RunFrame(0.01);
  // These are pointers to the machine's own actions, so they can be read only while the machine
  // exists.
  const auto& g = story_test::Give::entered;
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0]->item, 3101);
  // The name stands for 101 in the Speaker enumeration; the absent person below takes its default,
  // 100.
  EXPECT_EQ(g[0]->speaker, 101);
  EXPECT_EQ(g[0]->person, 100);
  EXPECT_EQ(g[0]->chance, 1.0f);
  // A list may mix names and numbers: the name gives 0 and the 100 is kept as written.
  EXPECT_EQ(g[0]->enemies, (std::vector<int>{0, 100}));
  ASSERT_TRUE(g[0]->options.has_value());
  ASSERT_EQ(g[0]->options->size(), 1u);
  // The record gave only its event, so its text and cost hold their defaults.
  EXPECT_EQ((*g[0]->options)[0].text, "");
  EXPECT_EQ((*g[0]->options)[0].cost, 0);
  EXPECT_EQ((*g[0]->options)[0].event, "好");
  EXPECT_EQ(g[1]->chance, 0.25f);
  EXPECT_EQ(g[1]->line, "谢谢");
  // No Speaker has the number 7. The checker only warns about that, so the story still runs and
  // the number arrives unchanged.
  EXPECT_EQ(g[1]->speaker, 7);
  EXPECT_EQ(g[1]->person, 101);
  EXPECT_FALSE(g[1]->options.has_value()) << "an absent list stays unset";
}

}  // namespace
