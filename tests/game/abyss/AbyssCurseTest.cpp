// The curse step: the drain, then the protagonist's death or one prompt at a time.
#include <string>
#include <vector>

#include "engine/widgets/CanvasGroup.h"
#include "game/abyss/AbyssEndWindow.h"
#include "game/events/AudioEvents.h"
#include "game/events/MsgEvents.h"
#include "tests/game/abyss/AbyssScreenFixture.h"

namespace {

// The toasts and the music changes on the bus.
struct Heard {
  std::vector<std::string> toasts;
  std::vector<int> music;
  void Toast(const Event::Msg::Push& p) { toasts.push_back(p.msg); }
  void Music(const Event::Audio::changeBGM& p) { music.push_back(p.BGM); }
};

class AbyssCurseTest : public AbyssScreenFixture {
 protected:
  void SetUp() override {
    AbyssScreenFixture::SetUp();
    // The bus is given the address of the fixture's member, and the two handlers just record what
    // they hear for the tests to compare.
    EventManager::Register(&heard, &Heard::Toast);
    EventManager::Register(&heard, &Heard::Music);
    Sys::JsReader::RoleFigureList.Set(100, Role("星云", "xingyun"));
    // Just layer 1 gets a drain row. One step takes the protagonist from 500 to 495, far from
    // running out, so the prompts in these tests come from the partners.
    Sys::JsReader::CvDel.Set(1, 5);
    abyss->_nowLayer = 1;
    abyss->Owner().SetActive(true);
    Protagonist(100, 1, 500);
  }
  UI::AbyssSpecialWindow& Prompt() const { return *abyss->cvAndDeadAbyssSpecialWindow; }
  bool PromptOpen() const {
    auto* group = Prompt().Owner().GetComponent<engine::CanvasGroup>();
    // A prompt without a CanvasGroup counts as closed.
    return group && group->blocksRaycasts;
  }
  std::vector<std::string> Buttons() const { return Shown<UI::AbyssSpecialSelectButton>(*Prompt().buttonGroup); }
  void Press(std::size_t i) {
    Prompt().buttonGroup->Child(i)->GetComponent<UI::AbyssSpecialSelectButton>()->selfBtn->Click();
  }
  // The two halves of a curse step: the first drains and collects the dead and the cursed in
  // lists, the second opens a prompt or the end window from them.
  void Step() {
    abyss->CvOrDeadFirstCalc();
    abyss->CvOrDeadLastCalc();
  }
  static std::string Dying(const std::string& n) {
    return n + "已经身负重伤，一道黑暗的诅咒能量渗入了他的伤口。" + n +
           "痛苦地倒在地上，脸色瞬间苍白，浑身颤抖。你知道，如果不立刻返回小镇寻求治疗，" + n +
           "的生命恐怕就会因为这诅咒而消逝。但返回小镇救治队友就意味着你将失去在这里获得的一切物品";
  }
  Heard heard;
};

TEST_F(AbyssCurseTest, TwoDyingPartnersArePromptedInTurnAndOnlyOneFallingBelow100Leaves) {
  Team({101, 102});
  // A death costs 100: 300 becomes 200 and the partner stays, 150 becomes 50, which is below 100,
  // and the partner leaves with a toast.
  Data::GameSave::Partner::SetPartner(101, 300);
  Data::GameSave::Partner::SetPartner(102, 150);
  bm->Input();
  Card(101).SetHp(0, false);
  Card(102).SetHp(0, false);
  Step();
  EXPECT_EQ(Card(100).GetCv(), 495);
  EXPECT_EQ(Prompt().infoText->text, Dying("漓梦"));
  EXPECT_EQ(Buttons(), (std::vector<std::string>{"返回小镇", "继续探索"}));
  EXPECT_TRUE(PromptOpen());
  EXPECT_EQ(abyss->_nowDeadID, 101);

  Press(1);
  Press(1);  // a second press while it closes does nothing
  // 200 and not 100, so the second press cost nothing.
  EXPECT_EQ(Data::GameSave::Partner::GetPartner(101), 200);
  EXPECT_TRUE(heard.toasts.empty());
  // Gives the first prompt time to close; the one for the next partner then opens without another
  // step.
  e.GetLoop().RunFor(300);
  EXPECT_EQ(Prompt().infoText->text, Dying("沐橙"));
  EXPECT_TRUE(PromptOpen());
  EXPECT_EQ(abyss->_nowDeadID, 102);

  Press(1);
  EXPECT_EQ(Data::GameSave::Partner::GetPartner(102), 50);
  EXPECT_FALSE(Data::GameSave::Partner::FigureInTheTeam(102));
  EXPECT_EQ(heard.toasts, std::vector<std::string>{"沐橙已经离开探窟小队!"});
  e.GetLoop().RunFor(300);
  EXPECT_FALSE(PromptOpen());
  EXPECT_EQ(abyss->_nowDeadID, UI::Abyss::NoOne);
  EXPECT_EQ(Card(100).GetCv(), 495);  // the prompts never drain again
}

TEST_F(AbyssCurseTest, ACursedPartnerIsPromptedOnceAndOneAlsoDeadOnlyAsDying) {
  Team({101, 102});
  bm->Input();
  // Both partners hold 3 Cv against a drain of 5, so both run out in this step. The loss of life
  // that follows is fatal for 101, which has 1 HP left, and not for 102.
  Card(101).SetMaxHp(10);
  Card(101).SetHp(1, false);
  Card(101).SetCv(3);  // cursed and dead in this step
  Card(102).SetCv(3);  // only cursed
  abyss->CvOrDeadFirstCalc();
  // 101 is listed among the dead alone, or it would be prompted a second time as cursed.
  EXPECT_EQ(abyss->_deadList, std::vector<int>{101});
  EXPECT_EQ(abyss->_cvLostList, std::vector<int>{102});
  abyss->CvOrDeadLastCalc();
  EXPECT_EQ(Prompt().infoText->text, Dying("漓梦"));

  Press(1);
  e.GetLoop().RunFor(300);
  EXPECT_EQ(Prompt().infoText->text,
            "沐橙已经被诅咒，诅咒的力量逐渐侵入了身体，现在每行动一步都感觉身体快被撕裂了<color=red>"
            "（接下来每回合都将扣除生命值）</color>");
  EXPECT_EQ(Buttons(), std::vector<std::string>{"得赶紧回去"});
  EXPECT_EQ(abyss->_nowCvLostID, 102);
  // The entry leaves the list when its prompt opens; from then on the id is kept in _nowCvLostID.
  EXPECT_TRUE(abyss->_cvLostList.empty());

  Press(0);
  e.GetLoop().RunFor(300);
  EXPECT_FALSE(PromptOpen());
  EXPECT_EQ(abyss->_nowCvLostID, UI::Abyss::NoOne);
}

TEST_F(AbyssCurseTest, TheProtagonistsDeathComesFirstOpensTheDeathsEndWindowAndNoPrompt) {
  Team({101});
  bm->Input();
  Card(100).SetHp(0, false);
  Card(101).SetHp(0, false);
  Step();
  EXPECT_FALSE(PromptOpen());
  EXPECT_EQ(abyss->_backStatus, -4);
  EXPECT_EQ(abyss->abyssEndWindow->desc->text, "敌人太过强大,你已经重伤还好有路过的探险队将你救回了小镇");
  EXPECT_TRUE(heard.music.empty());  // the town's music comes with the return
  // The partner died too, but nothing may stay in the lists, or a prompt could still follow the
  // end window.
  EXPECT_TRUE(abyss->_deadList.empty());
  EXPECT_TRUE(abyss->_cvLostList.empty());
}

TEST_F(AbyssCurseTest, GoingHomeFromTheDyingPromptClosesIt) {
  Team({101});
  bm->Input();
  Card(101).SetHp(0, false);
  Step();
  Press(0);
  e.GetLoop().RunFor(300);
  EXPECT_FALSE(PromptOpen());
  EXPECT_EQ(Data::GameSave::Partner::GetPartner(101), 100);
  // A different status from the -4 of the protagonist's death, with its own text in the end
  // window.
  EXPECT_EQ(abyss->_backStatus, -5);
  EXPECT_EQ(abyss->abyssEndWindow->desc->text, "前方的区域太过危险，只能舍弃基本上所有的物品，先返回小镇了...");
}

TEST_F(AbyssCurseTest, ALayerWithoutDrainRowSkipsTheDrainWithAnError) {
  // This layer has no drain row; the step must log that and leave Cv at 500.
  abyss->_nowLayer = 2;
  bm->Input();
  Step();
  EXPECT_EQ(Card(100).GetCv(), 500);
  EXPECT_TRUE(Logged(engine::LogType::Error, "第2层"));
}

}  // namespace
