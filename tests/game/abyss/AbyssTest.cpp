// The expedition screen's attribute labels and message log as the battle uses them.
#include <string>
#include <vector>

#include "engine/widgets/Button.h"
#include "engine/widgets/Typewriter.h"
#include "game/abyss/AbyssMsgCard.h"
#include "tests/game/battle/BattleLoopFixture.h"

namespace {

using AbyssTest = BattleLoopFixture;

// The order is fixed as PH, CP, AGI, CH, PR, FC, and the expected lists below rely on it. The loop
// takes addresses of the screen's label fields, hence the double dereference.
std::vector<std::string> Labels(const UI::Abyss& abyss) {
  std::vector<std::string> out;
  for (const auto* label : {&abyss.phText, &abyss.cpText, &abyss.agiText, &abyss.chText, &abyss.prText, &abyss.fcText})
    out.push_back((*label)->text);
  return out;
}

// The first check runs before Input() has set up a unit, so all six labels read -1.
TEST_F(AbyssTest, TheLabelsShowTheProtagonistsPrimariesOrMinusOneWithoutUnit) {
  abyss->RefPlayerInfo();
  EXPECT_EQ(Labels(*abyss), std::vector<std::string>(6, "-1"));
  Battle::Display::Player.Set({A::PH, 3.5});
  Battle::Display::Player.Set({A::FC, 12});
  // The values set on Display::Player reach the labels through the battle unit, so Input() has to
  // run before the refresh. 3.5 keeps its fraction while 12 is printed without one.
  bm->Input();
  abyss->RefPlayerInfo();
  EXPECT_EQ(Labels(*abyss), (std::vector<std::string>{"3.5", "1", "1", "1", "1", "12"}));
}

TEST_F(AbyssTest, PushNewMsgAppendsAPlainCardWhoseTypewriterIsTakenOnItsFirstFrame) {
  // The card picks up its typewriter during a frame and not when it is pushed, so the screen is
  // made active and _tap is still empty until RunFrames(1).
  abyss->Owner().SetActive(true);
  abyss->PushNewMsg("第一行");
  abyss->PushNewMsg("<color=green>第二行");
  ASSERT_EQ(abyss->msgList->ChildCount(), 2u);
  auto* card = abyss->msgList->Child(1)->GetComponent<UI::AbyssMsgCard>();
  EXPECT_EQ(card->talkText->text, "<color=green>第二行");
  EXPECT_FALSE(card->_tap);
  e.GetLoop().RunFrames(1);
  EXPECT_EQ(card->_tap.Get(), card->talkText->Owner().GetComponent<engine::Typewriter>());
}

TEST_F(AbyssTest, AMessageCardHidesItsButtonsAndClearsItsIcons) {
  abyss->PushNewMsg("");
  auto* card = abyss->msgList->Child(0)->GetComponent<UI::AbyssMsgCard>();
  // One child has a Button component and the other has none; both must be hidden, so the hiding
  // may not depend on that component.
  card->buttonGroup->AddChild("a").AddComponent<engine::Button>();
  card->buttonGroup->AddChild("b");
  card->iconGroup->AddChild("icon");
  card->SetText("继续前进");
  EXPECT_EQ(card->talkText->text, "继续前进");
  EXPECT_FALSE(card->buttonGroup->Child(0)->ActiveSelf());
  EXPECT_FALSE(card->buttonGroup->Child(1)->ActiveSelf());
  // Shown again so that CloseAllButton() is tested by itself, apart from the hiding SetText() did
  // above.
  card->buttonGroup->Child(0)->SetActive(true);
  card->CloseAllButton();
  EXPECT_FALSE(card->buttonGroup->Child(0)->ActiveSelf());
  card->PushClear();
  EXPECT_EQ(card->iconGroup->ChildCount(), 0u);
}

}  // namespace
