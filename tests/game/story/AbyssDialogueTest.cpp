// The abyss's presses: dialogue cards, the bottom buttons and the parked continue, each in its
// order of curse step, click sound and event, and each answering one press.
#include <string>
#include <vector>

#include "tests/game/story/AbyssStoryFixture.h"

namespace {

using AbyssDialogueTest = AbyssStoryFixture;

// State "A" shows a card with these options; "左" and "右" lead to states of those names.
std::string Choice(const std::string& options) {
  return R"({"name": "A", "description": "岔路口。", "actions": [{"action": "Fsm.Abyss.显示新的对话框", "选项": )" + options +
         R"(}], "transitions": [{"event": "左", "to": "左"}, {"event": "右", "to": "右"}]}, {"name": "左"}, {"name": "右"})";
}

TEST_F(AbyssDialogueTest, ACaptionedOptionDrainsBeforeItsSoundAndEventALoneContinueNever) {
  struct Case {
    std::string options;
    std::vector<std::string> shown;
    std::size_t pressed;
    int drains;  // by the click sound, and in all
    std::string to;
  };
  const Case cases[] = {
      {R"([{"触发事件": "左"}])", {"继续"}, 0, 0, "左"},
      {R"([{"按钮文本": "前进", "触发事件": "左"}])", {"前进"}, 0, 1, "左"},
      {R"([{"按钮文本": "往左", "触发事件": "左"}, {"触发事件": "右"}])", {"往左", ""}, 1, 1, "右"},
  };
  int before = 0;
  for (const Case& c : cases) {
    heard.clear();
    Run(Choice(c.options));
    EXPECT_EQ(TextAt(abyss->msgList->ChildCount() - 1), "岔路口。") << c.options;
    EXPECT_EQ(Options(), c.shown) << c.options;
    Press(Option(c.pressed));
    // The options went at once; the click sound came after the curse step, before the event.
    EXPECT_EQ(heard, (std::vector<Seen>{{before + c.drains, "A", 0}})) << c.options;
    EXPECT_EQ(Drains(), before + c.drains) << c.options;
    EXPECT_EQ(State(), c.to) << c.options;
    before = Drains();
  }
}

TEST_F(AbyssDialogueTest, ACardAnswersOnlyItsFirstPress) {
  Run(Choice(R"([{"按钮文本": "往左", "触发事件": "左"}, {"按钮文本": "往右", "触发事件": "右"}])"));
  engine::Button& left = Option(0);
  engine::Button& right = Option(1);
  Press(left);
  EXPECT_EQ(Options(), std::vector<std::string>{});
  Press(right);
  Press(left);
  EXPECT_EQ(Drains(), 1);
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_EQ(State(), "左");
}

// State "A" shows a card with one option, then binds the bottom buttons with these fields.
std::string Bottom(const std::string& fields) {
  return R"({"name": "A", "actions": [{"action": "Fsm.Abyss.显示新的对话框", "选项": [{"按钮文本": "x", "触发事件": "左"}]},
             {"action": "Fsm.Abyss.设置底部所有按钮状态", )" +
         fields + R"(}], "transitions": [{"event": "左", "to": "左"}, {"event": "右", "to": "右"}]}, {"name": "左"}, {"name": "右"})";
}

TEST_F(AbyssDialogueTest, ABottomButtonSendsBeforeItsCurseStepAndAnUnsetOneDoesNothing) {
  Run(Bottom(R"("是否显示": "仅探索周围和继续探索", "探索周围事件": "右")"));
  EXPECT_EQ(Options(), std::vector<std::string>{}) << "the newest card's options are hidden";
  EXPECT_TRUE(abyss->bottomBtnCenter->Owner().ActiveSelf());
  EXPECT_TRUE(abyss->bottomBtnRight->Owner().ActiveSelf());
  EXPECT_FALSE(abyss->bottomBtnLeft->Owner().ActiveSelf());
  Press(*abyss->bottomBtnCenter);
  EXPECT_EQ(State(), "A");
  EXPECT_EQ(Drains(), 0);
  EXPECT_TRUE(heard.empty());
  Press(*abyss->bottomBtnRight);
  EXPECT_EQ(heard, (std::vector<Seen>{{0, "A", 0}}));
  EXPECT_EQ(State(), "右");
  EXPECT_EQ(Drains(), 1);
  Press(*abyss->bottomBtnRight);
  EXPECT_EQ(Drains(), 1);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(AbyssDialogueTest, EitherBoundBottomButtonUnbindsBothAndAStoryBindingThemAnewReplacesTheOld) {
  Run(Bottom(R"("是否显示": 0, "继续探索事件": "左", "探索周围事件": "右")"));
  Press(*abyss->bottomBtnCenter);
  EXPECT_EQ(State(), "左");
  EXPECT_EQ(abyss->bottomBtnCenter->ListenerCount(), 0u);
  EXPECT_EQ(abyss->bottomBtnRight->ListenerCount(), 0u);
  Press(*abyss->bottomBtnRight);
  EXPECT_EQ(Drains(), 1);

  // A later binding drops the earlier story's handlers.
  Run(Bottom(R"("是否显示": 0, "探索周围事件": "右")"));
  auto* first = machine;
  Run(Bottom(R"("是否显示": 0, "探索周围事件": "左")"));
  EXPECT_EQ(abyss->bottomBtnRight->ListenerCount(), 1u);
  Press(*abyss->bottomBtnRight);
  EXPECT_EQ(*first->CurrentState(), "A");
  EXPECT_EQ(State(), "左");
}

TEST_F(AbyssDialogueTest, AContinuePointParksItsEventWithoutACurseStep) {
  Run(R"({"name": "A", "actions": [{"action": "Fsm.Abyss.继续探索", "继续的事件": "走"}], "transitions": [{"event": "走", "to": "B"}]},
         {"name": "B"})");
  ASSERT_TRUE(abyss->NextEvent);
  abyss->ContinueExplore();
  EXPECT_EQ(State(), "B");
  EXPECT_EQ(Drains(), 0);
  EXPECT_FALSE(abyss->NextEvent);
}

}  // namespace
