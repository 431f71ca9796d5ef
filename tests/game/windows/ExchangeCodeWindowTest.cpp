// The gift-code window as the scene builds it over the settings window: what each code grants and
// toasts, codes matched exactly as typed, a code paying once, and the redemption saved at once.
#include <string>
#include <vector>

#include "engine/save/SaveStore.h"
#include "game/data/JsReader.h"
#include "game/events/MsgEvents.h"
#include "game/events/PlayerEvents.h"
#include "game/scene/ExchangeCodeWindowBuilder.h"
#include "game/scene/SettingWindowBuilder.h"
#include "game/state/GameSave.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GameSaveSetting.h"
#include "tests/engine/save/TempFolder.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using Data::GameSave;

// Listens on the event bus in place of the interface, keeping toasts in the order they were pushed
// and counting status refreshes.
struct Heard {
  std::vector<std::string> toasts;
  int refreshes = 0;
  void Toast(const Event::Msg::Push& p) { toasts.push_back(p.msg); }
  void Status(const Event::Player::RefPlayerStatus&) { ++refreshes; }
};

// Codes: one reward, two rewards in either order, an unknown id beside a known one, only unknown
// ids, and a row without rewards. The run starts with 10 gold and 5 return power.
class ExchangeCodeWindowTest : public UiFixture {
 protected:
  // The base set-up empties the event bus, so the listeners are registered after it. Each reward
  // is a pair of id and amount: 100 is return power and 101 is gold, while 7 and 102 are ids the
  // window does not know.
  void SetUp() override {
    UiFixture::SetUp();
    GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
    GameSave::UseStore(&store);
    for (auto& [code, rewards] : std::vector<std::pair<std::string, std::vector<std::vector<int>>>>{
             {"XINGYUN", {{100, 61}}},
             {"NAILUO2025", {{100, 120}, {101, 300}}},
             {"GOLDFIRST", {{101, 200}, {100, 30}}},
             {"MIXED", {{7, 9}, {100, 50}}},
             {"ODD", {{7, 9}, {102, 1}}},
             {"EMPTY", {}}})
      Sys::JsReader::GiftCodeTables.Add(code, Data::GoldData::Gift{1, rewards});
    GameSave::Player::AddMoney(10);
    GameSave::Player::AddGoPower(5);
    EventManager::Register(&heard, &Heard::Toast);
    EventManager::Register(&heard, &Heard::Status);
    Start();
  }
  void TearDown() override {
    // The store is a member of this fixture and the save state is static, so it is detached before
    // the fixture goes.
    GameSave::UseStore(nullptr);
    GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
    UiFixture::TearDown();
  }
  void Press(const char* button) { w.Owner().Find(button)->GetComponent<engine::Button>()->Click(); }
  // Takes the player's route through the input field and the button, so the wiring made by the
  // builder is tested as well.
  void Redeem(const std::string& typed) {
    w.inputField->SetText(typed);
    Press("processBtn");
  }

  TempFolder folder;
  // Members are built in the order written: the store needs the folder's path, and the gift-code
  // window needs the settings window.
  engine::SaveStore store{folder.Path(), GameSave::Tag};
  Heard heard;
  UI::SettingWindow& settings = SettingWindowBuilder::Build(canvas);
  UI::ExchangeCodeWindow& w = ExchangeCodeWindowBuilder::Build(canvas, settings);
};

TEST_F(ExchangeCodeWindowTest, EachCodeGrantsItsKnownRewardsAndIsSavedWithThemAtOnce) {
  struct Case {
    std::string code, text;
    int power, money;
  };
  // The text lists rewards in the order of the row, so GOLDFIRST names gold first. Unknown ids are
  // left out: MIXED pays only its 50, giving 5 + 50 = 55. ODD and EMPTY grant nothing and return
  // "()", but the code still counts as used.
  for (const Case& c : {Case{"XINGYUN", "(回归之力+61)", 66, 10}, Case{"NAILUO2025", "(回归之力+120,金币+300)", 125, 310},
                        Case{"GOLDFIRST", "(金币+200,回归之力+30)", 35, 210}, Case{"MIXED", "(回归之力+50)", 55, 10},
                        Case{"ODD", "()", 5, 10}, Case{"EMPTY", "()", 5, 10}}) {
    SCOPED_TRACE(c.code);
    GameSave::ClearForTests();
    GameSave::Player::AddMoney(10);
    GameSave::Player::AddGoPower(5);
    heard.refreshes = 0;
    EXPECT_EQ(w.GiveCodeItem(c.code), c.text);
    EXPECT_EQ(GameSave::Player::GetGoPower(), c.power);
    EXPECT_EQ(GameSave::Player::GetMoney(), c.money);
    EXPECT_TRUE(GameSave::Setting::HasCode(c.code));
    // One refresh for each redemption, whether it grants two rewards or none.
    EXPECT_EQ(heard.refreshes, 1);
    // A fresh process reads the code and its rewards from the file.
    engine::SaveStore file(folder.Path(), GameSave::Tag);
    // The fallback of 0 differs from every expected amount, so a value that was never written
    // fails the check.
    EXPECT_EQ(file.Load("Player.GoPower", 0), c.power);
    EXPECT_EQ(file.Load("Player.Money", 0), c.money);
    EXPECT_EQ(file.Load("Setting.ExcCode", std::vector<std::string>{}), std::vector<std::string>{c.code});
    // The saved list is emptied because the next case expects exactly one code in the file.
    store.Save("Setting.ExcCode", std::vector<std::string>{});
  }
}

TEST_F(ExchangeCodeWindowTest, AnUnknownCodeChangesNothing) {
  EXPECT_EQ(w.GiveCodeItem("NOSUCH"), "未知的兑换码");
  EXPECT_FALSE(GameSave::Setting::HasCode("NOSUCH"));
  EXPECT_EQ(GameSave::Player::GetGoPower(), 5);
  EXPECT_EQ(GameSave::Player::GetMoney(), 10);
  EXPECT_EQ(heard.refreshes, 0);
  // No file at all: an unknown code saves nothing, and the gold and power added during set-up had
  // not been written either.
  EXPECT_FALSE(store.FileExists());
}

TEST_F(ExchangeCodeWindowTest, TheRedeemButtonTakesTheTextExactlyAsTypedAndPaysOnce) {
  settings.Open();
  // Opens the window through the settings window's own button, which checks the link between the
  // two.
  settings.excBtn->Click();
  EXPECT_EQ(State(w.Owner()), "Out");
  EXPECT_EQ(State(*w.overLayer), "FadeIn");
  EXPECT_TRUE(TakesInput(w.Owner()) && TakesInput(*w.overLayer));
  struct Case {
    std::string typed, toast;
    int power;
  };
  // The cases share one save and build on each other: 5 + 61 = 66 stays through the repeat and the
  // misspellings, then 120 more gives 186. Case and surrounding spaces count, so only the exact
  // code matches.
  for (const Case& c : {Case{"XINGYUN", "(回归之力+61)", 66}, Case{"XINGYUN", "这个兑换码已经兑换了!", 66},
                        Case{"xingyun", "未知的兑换码", 66}, Case{"XINGYUN ", "未知的兑换码", 66},
                        Case{" XINGYUN", "未知的兑换码", 66}, Case{"", "未知的兑换码", 66},
                        Case{"NAILUO2025", "(回归之力+120,金币+300)", 186}}) {
    SCOPED_TRACE("typed '" + c.typed + "'");
    heard.toasts.clear();
    Redeem(c.typed);
    EXPECT_EQ(heard.toasts, std::vector<std::string>{c.toast});
    EXPECT_EQ(GameSave::Player::GetGoPower(), c.power);
    EXPECT_EQ(State(w.Owner()), "Out") << "the window stays open";
  }
  EXPECT_EQ(GameSave::Player::GetMoney(), 310);
}

TEST_F(ExchangeCodeWindowTest, OpeningEmptiesTheFieldAndCloseHidesBoth) {
  EXPECT_FALSE(w.Owner().ActiveSelf() || w.overLayer->ActiveSelf());
  // Text is put in before opening, so the empty field afterwards must be the work of Open.
  w.inputField->SetText("XINGYUN");
  w.Open();
  EXPECT_EQ(w.inputField->Text(), "");
  Press("closeBtn");
  EXPECT_EQ(State(w.Owner()), "Close");
  EXPECT_EQ(State(*w.overLayer), "FadeOut");
  EXPECT_FALSE(TakesInput(w.Owner()) || TakesInput(*w.overLayer));
  // Opening and closing alone redeem nothing, even though a valid code had been typed.
  EXPECT_TRUE(heard.toasts.empty());
}

}  // namespace
