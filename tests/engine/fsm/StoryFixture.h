#pragma once
// Test actions and their registry for the story runtime's tests: actions that note their entry in a
// journal and send, finish, throw or destroy as their fields say, and one with a field of each type.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/fsm/ActionRegistry.h"
#include "engine/fsm/Sender.h"

namespace story_test {

inline std::vector<std::string> journal;
inline std::vector<engine::fsm::Sender> senders;

// A host component the tests put on a machine's object.
struct Inn : engine::Component {};

// Notes "记录" in the journal, then sends "发送" when given, finishes when "完成" is 1, throws when
// "抛出" is 1, and destroys its own object when "销毁" is 1.
class Step : public engine::fsm::Action {
 public:
  std::string note;
  std::optional<std::string> send;
  int finish = 0;
  int fail = 0;
  int destroy = 0;
  void OnEnter() override {
    journal.push_back(note);
    if (destroy) return engine::GameObject::Destroy(&Owner());  // this action is gone too
    if (fail) throw std::runtime_error("the test action failed");
    if (send) Send(*send);
    if (finish) Finish();
  }
};

// Keeps a sender of "事件" for the test to use later.
class Click : public engine::fsm::Action {
 public:
  std::string event;
  void OnEnter() override { senders.push_back(Later(event)); }
};

// Keeps a sender that finishes it later.
class Wait : public engine::fsm::Action {
 public:
  void OnEnter() override { senders.push_back(LaterFinish()); }
};

// Sends an event that no template can name a transition for, then notes its state's description
// and whether its object has an Inn.
class Stray : public engine::fsm::Action {
 public:
  void OnEnter() override {
    Send("无处");
    journal.push_back("stray:" + StateDescription() + (Host<Inn>() ? "@inn" : ""));
  }
};

struct Button {
  std::string text;
  int cost = 0;
  std::string event;
};

// A field of every type, kept for the test to read.
class Give : public engine::fsm::Action {
 public:
  int item = 0;
  float chance = 0;
  std::string line;
  int speaker = -1;
  int person = -1;
  std::vector<int> enemies;
  std::optional<std::vector<Button>> options;
  static inline std::vector<const Give*> entered;
  void OnEnter() override { entered.push_back(this); }
};

class AbyssOnly : public engine::fsm::Action {};

// "Test.Step" (any host; sends at once, sometimes finishes), "Test.Click" (sends later), "Test.Wait"
// (finishes later),
// "Test.Stray", "Test.Give" (every field type; item ids of kind "item"), "Test.Abyss" (Abyss host),
// "Test.Quiet" (a Step that sends nothing and never finishes) and the enumeration Speaker.
inline void Fill(engine::fsm::ActionRegistry& r) {
  using namespace engine::fsm;
  r.AddEnumeration("Speaker", {{"旁白", 0}, {"漓梦", 101}, {"星云", 100}});
  auto step = [](FieldsOf<Step> f) {
    f.Text("记录", &Step::note, "")
        .Event("发送", &Step::send)
        .Int("完成", &Step::finish, 0)
        .Int("抛出", &Step::fail, 0)
        .Int("销毁", &Step::destroy, 0);
  };
  step(r.Add<Step>("Test.Step", Host::Any, Sends::AtOnce, Finishes::Sometimes));
  step(r.Add<Step>("Test.Quiet", Host::Town, Sends::Nothing, Finishes::Never));
  r.Add<Click>("Test.Click", Host::Town, Sends::Later, Finishes::Never).Event("事件", &Click::event);
  r.Add<Wait>("Test.Wait", Host::Town, Sends::Nothing, Finishes::Always);
  r.Add<Stray>("Test.Stray", Host::Town, Sends::AtOnce, Finishes::Never);
  r.Add<AbyssOnly>("Test.Abyss", Host::Abyss, Sends::Nothing, Finishes::Never);
  r.Add<Give>("Test.Give", Host::Town, Sends::Later, Finishes::Never)
      .Int("物品id", &Give::item)
      .Ids("item")
      .Float("触发概率", &Give::chance, 1.0f)
      .Text("文本", &Give::line, "")
      .Member("对话者", &Give::speaker, "Speaker", 0)
      .Member("人物", &Give::person, "Speaker", 100)
      .Members("怪物", &Give::enemies, "Speaker")
      .Records<Button>("选项", &Give::options, [](FieldsOf<Button>& b) {
        b.Text("按钮文本", &Button::text, "").Int("消耗的体力", &Button::cost, 0).Event("触发事件", &Button::event);
      });
}

inline void Reset() {
  journal.clear();
  senders.clear();
  Give::entered.clear();
}

}  // namespace story_test
