/*
 * Runs short dialogue templates and checks what the player sees and what the save then holds. Run
 * plays a new story's first frame, the fixture's helpers read text and options from the chart
 * window, and Click presses a button and runs one more frame before the state is read. The window
 * is shared by the stories and states of a test, so the buttons made for one dialogue turn up
 * again in the next.
 */
#include <string>
#include <vector>

#include "engine/widgets/CanvasGroup.h"
#include "game/state/GameSavePartner.h"
#include "game/state/GameSavePlayer.h"
#include "tests/game/story/TownStoryFixture.h"

namespace {

using Data::GameSave;
using Strings = std::vector<std::string>;

class Dialogue : public TownStoryTest {
 protected:
  // "A": a title and three options (5 energy, free with an empty caption, 50 energy), to "B", "C"
  // and "D"; "B" a dialogue with one option back to "A"; "C", "D" empty.
  void Talk() {
    Run(R"({"name": "A", "description": "你好", "actions": [
             {"action": "Fsm.Town.设置对话框标题"},
             {"action": "Fsm.Town.设置显示文本", "选项": [
               {"按钮文本": "练剑", "消耗的体力": 5, "触发事件": "练"},
               {"触发事件": "走"},
               {"按钮文本": "远行", "消耗的体力": 50, "触发事件": "远"}]}],
           "transitions": [{"event": "练", "to": "B"}, {"event": "走", "to": "C"}, {"event": "远", "to": "D"}]},
          {"name": "B", "description": "再来", "actions": [
             {"action": "Fsm.Town.设置显示文本", "选项": [{"按钮文本": "再来", "触发事件": "回"}]}],
           "transitions": [{"event": "回", "to": "A"}]},
          {"name": "C"}, {"name": "D"})");
  }
};

TEST_F(Dialogue, OptionsShowCaptionsCostsAndWhetherTheEnergySuffices) {
  // Set before Talk, because an option is enabled or disabled when it is shown: 40 covers the cost
  // of 5 but not that of 50.
  GameSave::Player::Energy = 40;
  Talk();
  EXPECT_TRUE(chart->IsOpen());
  EXPECT_EQ(Text(), "你好");
  EXPECT_EQ(Options(), (Strings{"练剑 x5", "点击继续", "远行 x50 (off)"}));
  GameSave::Player::Energy = 60;  // energy gained later does not enable it
  e.GetLoop().RunFrame(0.01);
  EXPECT_EQ(Options()[2], "远行 x50 (off)");
}

TEST_F(Dialogue, AClickTakesTheCostOnceAndSendsItsEvent) {
  GameSave::Player::Energy = 40;
  Talk();
  Click(0);
  EXPECT_EQ(State(), "B");
  EXPECT_EQ(GameSave::Player::Energy, 35);
  EXPECT_EQ(Text(), "再来");
  // The next dialogue reuses the first button and hides the others; no button is made.
  EXPECT_EQ(Options(), (Strings{"再来"}));
  EXPECT_EQ(chart->btnList->ChildCount(), 3u);
  Click(0);
  EXPECT_EQ(State(), "A");
  EXPECT_EQ(chart->btnList->ChildCount(), 3u);
  // Back in A the second button is the option without a cost, so the energy stays at 40 - 5 = 35
  // from the first click.
  Click(1);
  EXPECT_EQ(State(), "C");
  EXPECT_EQ(GameSave::Player::Energy, 35) << "a free option costs nothing";
}

TEST_F(Dialogue, OptionsActOnceAndNotAfterTheirStateWasLeft) {
  GameSave::Player::Energy = 40;
  Talk();
  // The buttons of A, kept while B reuses only the first: the third still holds A's handler.
  UI::TownSelectButton& third = Option(2);
  // It was shown disabled, as 50 is more than 40. Enabling it by hand makes sure that the click
  // below is ignored because A was left, not because the button is off.
  third.selfBtn->interactable = true;
  auto& second = Option(1);
  // Two clicks in the same frame: the first is taken, the second does nothing.
  Option(0).selfBtn->Click();
  second.selfBtn->Click();
  e.GetLoop().RunFrame(0.01);
  EXPECT_EQ(State(), "B");
  EXPECT_EQ(GameSave::Player::Energy, 35);
  third.selfBtn->Click();  // A's option after A was left
  e.GetLoop().RunFrame(0.01);
  EXPECT_EQ(State(), "B");
  EXPECT_EQ(GameSave::Player::Energy, 35);
}

TEST_F(Dialogue, AFreeOptionStaysEnabledWhateverTheEnergy) {
  // Below zero, a plain comparison with a cost of 0 would fail as well (-5 < 0), so this shows
  // that a free option is not measured against the energy.
  GameSave::Player::Energy = -5;
  Talk();
  EXPECT_EQ(Options(), (Strings{"练剑 x5 (off)", "点击继续", "远行 x50 (off)"}));
  Click(1);
  EXPECT_EQ(State(), "C");
  EXPECT_EQ(GameSave::Player::Energy, -5);
}

TEST_F(Dialogue, ChangeLinesWaitOneDialogueEachAndATitleDropsThem) {
  const std::string favour = R"({"action": "Fsm.Town.增加好感度", "增加的好感度": 20})";
  const std::string dislike = R"({"action": "Fsm.Town.减少好感度", "人物": "漓梦", "减少的好感度": 5})";
  const std::string talk = R"({"action": "Fsm.Town.设置显示文本", "选项": [{"触发事件": "下"}]})";
  // A queues two lines but its one dialogue shows only the first; the second waits for the
  // dialogue of B. In C the title comes after the change and before the dialogue, so that line is
  // gone when the text is set.
  Run(R"({"name": "A", "actions": [)" + favour + "," + dislike + "," + talk +
      R"(], "transitions": [{"event": "下", "to": "B"}]},
         {"name": "B", "actions": [)" + talk + R"(], "transitions": [{"event": "下", "to": "C"}]},
         {"name": "C", "actions": [)" + favour + R"(, {"action": "Fsm.Town.设置对话框标题"}, )" + talk +
      R"(], "transitions": [{"event": "下", "to": "A"}]})");
  EXPECT_EQ(chart->addAttr->text, "<color=\"green\">漓梦好感度增加 20");
  Click(0);
  EXPECT_EQ(chart->addAttr->text, "<color=\"red\">漓梦好感度减少 5");
  Click(0);
  EXPECT_EQ(chart->addAttr->text, "") << "the title dropped the waiting line";
  // Only the line was dropped, not the change: 20 - 5 + 20 = 35. The action without a character
  // counts for partner 101 as well.
  EXPECT_EQ(GameSave::Partner::GetPartner(101), 35);
}

TEST_F(Dialogue, SpeakersStandLeftRightOrNowhere) {
  struct Case {
    const char* speaker;
    bool left, right;
    std::string name;
    bool portrait;
  };
  // The fixture has rows for 100 and 101 only; this speaker needs one to have a portrait.
  Role(103, "绘梨沙");
  const Case cases[] = {{"旁白", false, false, "", false},
                        {"星云", false, true, "星云", true},
                        {"漓梦", true, false, "漓梦", true},
                        {"绘梨沙", true, false, "绘梨沙", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speaker);
    Run(R"({"name": "A", "actions": [{"action": "Fsm.Town.设置对话框标题"},
            {"action": "Fsm.Town.设置对话者", "对话者": ")" + std::string(c.speaker) + R"("}]})");
    EXPECT_EQ(chart->leftNameObject->ActiveSelf(), c.left);
    EXPECT_EQ(chart->rightNameObject->ActiveSelf(), c.right);
    // When neither side is shown, the right name is the one compared, and the narrator must leave
    // it empty.
    EXPECT_EQ((c.left ? chart->leftName : chart->rightName)->text, c.name);
    engine::Image* image = c.left ? chart->leftImage.Get() : chart->rightImage.Get();
    EXPECT_EQ(image->spritePath.empty(), !c.portrait) << image->spritePath; EXPECT_EQ(image->Owner().ActiveSelf(), c.portrait);
  }
}

TEST_F(Dialogue, ASpeakerOrPartnerWithoutARoleRowShowsTheMembersNameAndWarns) {
  // Role 102 has no row in the table, so the id check is switched off to let the template run. The
  // name is still found without the row, while the portrait stays hidden.
  Run(R"({"name": "A", "actions": [{"action": "Fsm.Town.设置对话框标题"},
          {"action": "Fsm.Town.设置对话者", "对话者": 102}, {"action": "Fsm.Town.增加好感度", "人物": 102, "增加的好感度": 10},
          {"action": "Fsm.Town.设置显示文本"}]})",
      false);
  EXPECT_TRUE(chart->leftNameObject->ActiveSelf());
  EXPECT_EQ(chart->leftName->text, "沐橙");
  EXPECT_FALSE(chart->leftImage->Owner().ActiveSelf());
  EXPECT_EQ(chart->addAttr->text, "<color=\"green\">沐橙好感度增加 10");
  EXPECT_TRUE(Warned("沐橙"));
}

}  // namespace
