// The office as the scene builds it: which stacks it lists and what they are worth, ticking,
// the exchange panel's sums, and the two sale sequences (pay, remove, reset, save).
#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <vector>

#include "engine/save/SaveStore.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"
#include "game/events/AudioEvents.h"
#include "game/events/PlayerEvents.h"
#include "game/scene/OfficeBuilder.h"
#include "game/windows/OfficeCard.h"
#include "tests/game/windows/ItemWindowFixture.h"

namespace {

// Gold rows: quality 1 sells for 5, 2 for 12, 3 for 20, 6 for 400; 4 and 5 have no row.
class OfficeTest : public ItemWindowFixture {
 protected:
  void SetUp() override {
    ItemWindowFixture::SetUp();
    // This list belongs to JsonReader, which the base fixture does not clear, so it is emptied
    // here and again in TearDown.
    Data::JsonReader::GoldUseList.Clear();
    for (auto [quality, price] : {std::pair{1, 5}, {2, 12}, {3, 20}, {6, 400}}) {
      Data::GoldData::Use row;
      row.SellPrice = price;
      Data::JsonReader::GoldUseList.Set(quality, row);
    }
    OfficeBuilder::Wire(windows, busy);
    EventManager::Register<Event::Audio::clickButton>(&heard, &Heard::Sound);
    EventManager::Register<Event::Player::RefPlayerStatus>(&heard, &Heard::Status);
    Data::GameSave::UseStore(&store);
  }
  void TearDown() override {
    Data::GameSave::UseStore(nullptr);
    Data::JsonReader::GoldUseList.Clear();
    ItemWindowFixture::TearDown();
  }

  // A material row of that quality and a stack of it at the end of the loot list.
  static void Loot(int id, int quality, int quantity) {
    StackRow(Sys::JsReader::ItemTables, id, "物品" + std::to_string(id), quality);
    Player::PushItem(id, quantity);
  }
  // The shown cards, in order.
  std::vector<UI::OfficeCard*> Shown() const {
    std::vector<UI::OfficeCard*> cards;
    for (std::size_t i = 0; i < office.contentOfficeItemList->ChildCount(); ++i) {
      engine::GameObject* child = office.contentOfficeItemList->Child(i);
      if (child->ActiveSelf()) cards.push_back(child->GetComponent<UI::OfficeCard>());
    }
    return cards;
  }
  std::vector<int> ShownIds() const {
    std::vector<int> ids;
    for (const UI::OfficeCard* card : Shown()) ids.push_back(card->ID);
    return ids;
  }
  // Reads the stock itself and not the cards, so stacks that are never shown, such as relics, are
  // included.
  static std::vector<int> LootIds() {
    std::vector<int> ids;
    for (const auto& stack : Player::ItemList) ids.push_back(stack->ID);
    return ids;
  }
  static void SetMoney(int money) {
    Player::DelMoney(Player::GetMoney());
    Player::AddMoney(money);
  }
  // After a sale: ticks, sums, both labels and both sell buttons are back at nothing.
  void ExpectReset() const {
    EXPECT_TRUE(office.Ticked().empty());
    EXPECT_EQ(office.TickedValue(), 0);
    EXPECT_EQ(office.Gold->text, "0");
    EXPECT_FALSE(office.exchangeBtn->interactable);
    EXPECT_EQ(exchange.PriceText->text, "0");
    EXPECT_FALSE(exchange.exchangeBtn->interactable);
    for (bool chosen : exchange.select) EXPECT_FALSE(chosen);
    for (const auto* tick : {&exchange.L1Image, &exchange.L2Image, &exchange.L3Image, &exchange.L4Image,
                             &exchange.L5Image})
      EXPECT_FALSE((*tick)->ActiveSelf());
    for (const UI::OfficeCard* card : Shown()) EXPECT_FALSE(card->isSelectImage->ActiveSelf());
  }

  struct Heard {
    std::vector<int> sounds;
    int statusRefreshes = 0;
    void Sound(const Event::Audio::clickButton& e) { sounds.push_back(e.Type); }
    void Status(const Event::Player::RefPlayerStatus&) { ++statusRefreshes; }
  };
  Heard heard;
  engine::SaveStore store{dir, Data::GameSave::Tag};
  // Has to stand above office and exchange, which are both taken from it.
  OfficeBuilder::Windows windows = OfficeBuilder::Build(canvas);
  UI::Office& office = windows.office;
  UI::OfficeExchange& exchange = windows.exchange;
};

// A card's price is the quantity times the gold row's price: 3 times 20 is 60 for 101, and 4 times
// 5 is 20 for 103.
TEST_F(OfficeTest, ListsEachStackWithAGoldRowBelowQualitySixAtItsValue) {
  Loot(101, 3, 3);
  Loot(102, 6, 1);  // a relic: never shown
  Loot(103, 1, 4);
  Loot(104, 4, 2);  // no gold row: no card, logged
  Loot(105, 7, 1);  // outside 1 to 6
  Player::PushItem(199, 2);  // no material row: left out by the join
  office.Open();
  EXPECT_TRUE(TakesInput(office.Owner()));
  EXPECT_TRUE(TakesInput(*office.overLayer));

  ASSERT_EQ(ShownIds(), (std::vector<int>{101, 103}));
  const UI::OfficeCard& first = *Shown()[0];
  EXPECT_EQ(first.ItemNameText->text, "物品101");
  EXPECT_EQ(first.ItemQuantityText->text, "3");
  EXPECT_EQ(first.Quantity, 3);
  EXPECT_EQ(first.Price, 60);
  EXPECT_EQ(first.ItemImage->spritePath, "UI/Goods/guwu/icon101");
  EXPECT_EQ(first.ItemBackgroundImage->spritePath, "UI/Quality/3");
  EXPECT_EQ(Shown()[1]->Price, 20);
  // Count and Group are indexed by quality less 1, so the 20 at index 0 is quality 1 and the 60 at
  // index 2 is quality 3. There are five places, none of them for quality 6.
  EXPECT_EQ(office.Count, (std::array<int, 5>{20, 0, 60, 0, 0}));
  EXPECT_EQ(office.Group[0], std::vector<int>{103});
  EXPECT_EQ(office.Group[2], std::vector<int>{101});
  for (int id : {104, 105})
    EXPECT_TRUE(sink->Contains(engine::LogType::Warning, "物品 " + std::to_string(id))) << id;
  // Leaving out a relic is the normal case and must stay silent, unlike the missing gold row of
  // 104 and the unknown quality of 105.
  EXPECT_FALSE(sink->Contains(engine::LogType::Warning, "物品 102"));

  // Reopened over fewer stacks: the shown cards are reused in order and the rest hidden.
  const std::size_t made = office.contentOfficeItemList->ChildCount();
  Player::DelListIDItem(std::vector<int>{101});
  office.Open();
  EXPECT_EQ(ShownIds(), std::vector<int>{103});
  // The card no longer needed is still a child of the list, only switched off. Init, in contrast,
  // takes the cards away altogether.
  EXPECT_EQ(office.contentOfficeItemList->ChildCount(), made);

  office.Init();
  EXPECT_EQ(office.contentOfficeItemList->ChildCount(), 0u);
}

// The sum runs 60, 80, 20, 0. Taking back the first card leaves the 20 of the second, so the sell
// button has to stay on until the last tick is gone.
TEST_F(OfficeTest, ATickAddsTheStacksValueAndASecondTickTakesItBack) {
  Loot(101, 3, 3);
  Loot(103, 1, 4);
  office.Open();
  EXPECT_FALSE(office.exchangeBtn->interactable);
  struct Step {
    std::size_t card;
    const char* label;
    bool sells, ticked;  // the office's sell button, the pressed card's tick
  };
  const Step steps[] = {{0, "60", true, true}, {1, "80", true, true}, {0, "20", true, false}, {1, "0", false, false}};
  for (const Step& s : steps) {
    UI::OfficeCard& card = *Shown()[s.card];
    card.Btn->Click();
    EXPECT_EQ(office.Gold->text, s.label);
    EXPECT_EQ(office.exchangeBtn->interactable, s.sells) << s.label;
    EXPECT_EQ(card.isSelectImage->ActiveSelf(), s.ticked) << s.label;
  }
  EXPECT_TRUE(office.Ticked().empty());
}

// INT_MAX pieces at 20 each do not fit an int, so the price stops at the largest value. The ticked
// sum and the panel's sum then each add two such prices and have to stop there too, since a sum
// that wrapped would turn negative.
TEST_F(OfficeTest, ValuesAndSumsStopAtTheIntRange) {
  Loot(101, 3, INT_MAX);
  Loot(103, 1, INT_MAX);
  office.Open();
  EXPECT_EQ(Shown()[0]->Price, INT_MAX);
  for (UI::OfficeCard* card : Shown()) card->Btn->Click();
  EXPECT_EQ(office.TickedValue(), INT_MAX);
  // Positions 0 and 2 stand for qualities 1 and 3, the two that have loot here.
  exchange.ChangeSelect(0);
  exchange.ChangeSelect(2);
  EXPECT_EQ(exchange.PriceText->text, std::to_string(INT_MAX));
}

// The balance starts at 7, so the expected 91 shows that 24 and 60 are added to it and do not
// replace it.
TEST_F(OfficeTest, SellingTheTickedStacksPaysTheirSumRemovesThemResetsAndSaves) {
  Loot(101, 3, 3);
  Loot(102, 6, 1);
  Loot(103, 1, 4);
  Loot(104, 2, 2);
  SetMoney(7);
  office.Open();
  // The relic has no card, so the shown order is 101, 103, 104, and position 2 is 104 although it
  // is fourth in the loot list.
  Shown()[2]->Btn->Click();  // 104: 24
  Shown()[0]->Btn->Click();  // 101: 60
  office.exchangeBtn->Click();
  // The busy window is up at once, before any money moves, and it outlasts the payment, the
  // removal and the save checked below.
  EXPECT_TRUE(busy.IsOpen());
  EXPECT_EQ(heard.sounds, std::vector<int>{1});
  For(100);
  EXPECT_EQ(Player::GetMoney(), 7);  // nothing paid before 150 ms
  For(100);
  EXPECT_EQ(Player::GetMoney(), 91);
  EXPECT_EQ(LootIds(), (std::vector<int>{102, 103}));
  EXPECT_EQ(ShownIds(), std::vector<int>{103});
  EXPECT_EQ(heard.statusRefreshes, 1);
  ExpectReset();
  // The file already holds the new balance and the two remaining stacks, so the save comes after
  // both the payment and the removal.
  EXPECT_EQ(store.Load("Player.Money", 0), 91);
  EXPECT_EQ(store.LoadJson("Player.ItemList")->size(), 2u);
  EXPECT_TRUE(busy.IsOpen());
  For(700);
  EXPECT_FALSE(busy.IsOpen());
}

// The price is the sum over the chosen qualities: positions 0 and 2 give 20 + 5 + 60 = 85, and all
// five add the 24 of quality 2 for 109. Stack 106 has no gold row, so it adds nothing and must
// stay in the stock even when its quality is chosen.
TEST_F(OfficeTest, TheSaleByQualityPaysExactlyTheChosenQualities) {
  struct Case {
    std::vector<int> presses;  // quality positions, in order
    const char* price;
    bool sells;
    int paid;
    std::vector<int> left;
  };
  // Loot: 101 (q3, 60), 102 (q6), 103 (q1, 20), 104 (q2, 24), 105 (q1, 5), 106 (q4, no gold row).
  const Case cases[] = {
      {{0, 2}, "85", true, 85, {102, 104, 106}},
      {{1}, "24", true, 24, {101, 102, 103, 105, 106}},
      {{0, 1, 2, 3, 4}, "109", true, 109, {102, 106}},
      {{3, 4}, "0", false, 0, {101, 102, 103, 104, 105, 106}},  // nothing shown of those
      {{2, 0, 2}, "25", true, 25, {101, 102, 104, 106}},        // 3 chosen and unchosen
      {{5, -1}, "0", false, 0, {101, 102, 103, 104, 105, 106}},  // no such positions
  };
  for (const Case& c : cases) {
    // Each row starts from the same six stacks; what an earlier row left unsold would otherwise be
    // listed and paid for again.
    Player::ItemList.clear();
    Loot(101, 3, 3);
    Loot(102, 6, 1);
    Loot(103, 1, 4);
    Loot(104, 2, 2);
    Loot(105, 1, 1);
    Loot(106, 4, 1);
    SetMoney(0);
    heard.sounds.clear();
    // Opening the office lists the new loot, so it comes before anything is chosen in the panel.
    office.Open();
    exchange.Open();
    for (int press : c.presses) exchange.ChangeSelect(press);
    EXPECT_EQ(exchange.PriceText->text, c.price) << c.price;
    EXPECT_EQ(exchange.exchangeBtn->interactable, c.sells) << c.price;
    // With nothing to sell the button is off and is not pressed; such a row only checks that money
    // and loot stay as they were.
    if (c.sells) {
      exchange.exchangeBtn->Click();
      For(800);
      EXPECT_EQ(heard.sounds, std::vector<int>{1});
      // The fallback is -1, which no row expects, so an entry missing from the file cannot pass
      // for a paid amount.
      EXPECT_EQ(store.Load("Player.Money", -1), c.paid) << c.price;
    }
    EXPECT_EQ(Player::GetMoney(), c.paid) << c.price;
    EXPECT_EQ(LootIds(), c.left) << c.price;
    if (c.sells) {
      ExpectReset();
      EXPECT_TRUE(TakesInput(exchange.Owner()));  // the panel stays open
    }
    EXPECT_FALSE(busy.IsOpen());
  }
}

// One Close on the office has to shut the exchange panel and both layers as well.
TEST_F(OfficeTest, ClosingHidesTheWindowItsLayerAndThePanel) {
  office.Open();
  exchange.Open();
  office.Close();
  for (engine::GameObject* hidden :
       {&office.Owner(), office.overLayer.Get(), &exchange.Owner(), exchange.overLayer.Get()})
    EXPECT_FALSE(TakesInput(*hidden)) << hidden->Name();
  // No time has passed since Close, so input is refused while the closing animations are only
  // beginning.
  EXPECT_EQ(State(office.Owner()), "Close");
  EXPECT_EQ(State(*office.overLayer), "FadeOut");
  EXPECT_EQ(State(exchange.Owner()), "Close");
}

}  // namespace
