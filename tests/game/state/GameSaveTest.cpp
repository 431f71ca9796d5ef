// Loading, the full save with its 32 keys, the player-only and settings saves, the new-run reset,
// and what happens with files and writes that fail.
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/state/GameSaveAbyss.h"
#include "game/state/GameSaveMaster.h"
#include "game/state/GameSavePartner.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GameSaveSetting.h"
#include "game/state/GameSaveTown.h"
#include "tests/engine/save/RawDatabase.h"
#include "tests/game/state/StateFixture.h"

namespace {

namespace fs = std::filesystem;
using Battle::BattleAttr;
using Data::GameSave;
using engine::LogType;
using EquipType = EnumGroup::Equip;
using Event::Audio::SettingType;
using Master = Data::GameSave::Master;
using Player = Data::GameSave::Player;
using Partner = Data::GameSave::Partner;
using Town = Data::GameSave::Town;
using Abyss = Data::GameSave::Abyss;
using Setting = Data::GameSave::Setting;

// The names are written out here and not taken from the game, so a renamed key makes a test fail.
// A new saved member needs its key added here and a value in FillEveryMember; the raw row count in
// the full-save test catches a key that is missing from this list.
const std::vector<std::string> kAllKeys{
    "Game.Version",       "Game.First",           "Setting.BGM",       "Setting.EFF",       "Setting.ExcCode",
    "Player.AttrValue",   "Player.Day",           "Player.ItemList",   "Player.EquipList",  "Player.FoodList",
    "Player.GiftList",    "Player.Equip",         "Player.Money",      "Player.Energy",     "Player.GoPower",
    "Player.NowGoPower",  "Player.TalentList",    "Player.Ach",        "Player.AchNow",     "Player.EventPoint",
    "Player.Respawn",     "Partner.PartnerESData", "Partner.Team",     "Partner.Equip",     "Town.TownMsg",
    "Town.TownPoint",     "Town.TownConditionCount", "Town.NowDayAdOpen", "Town.TownMark",  "Abyss.Layer",
    "Abyss.Level",        "Abyss.AbyssMark"};

// Builds an equipment piece with its own and refined values. It is used both to fill the state and
// to state what must come back.
std::shared_ptr<Data::ItemData::EquipSave> Piece(int id, Data::ItemData::EquipSave::AttrValues attr,
                                                 Data::ItemData::EquipSave::AttrValues refined = {}, int count = 0,
                                                 int value = 0) {
  auto piece = std::make_shared<Data::ItemData::EquipSave>();
  piece->ID = id;
  piece->Attr = std::move(attr);
  piece->Refined = std::move(refined);
  piece->RefinedCount = count;
  piece->RefinedValue = value;
  return piece;
}

Data::MsgRecord Msg(bool left, int scene, int event, int select, std::string name, std::optional<std::string> content) {
  Data::MsgRecord m;
  m.ShowOnTheLeft = left;
  m.SceneID = scene;
  m.EventID = event;
  m.Select = select;
  m.Name = std::move(name);
  m.Content = std::move(content);
  return m;
}

// Every member away from its start value, lists and maps in no sorted order.
void FillEveryMember() {
  Master::ResetNew();
  Master::ResetNew();  // two runs started
  // ResetNew makes First() true again, so InGame has to come after it for the loaded flag to
  // differ from a fresh start.
  Master::InGame();

  Player::PlayerAttr = {3, 0, 7, 1, 100, 2};
  Player::Day = 12;
  // The IDs are unsorted, and item 7 has a count of 0: an empty stack must be saved too, not
  // dropped.
  for (auto [id, count] : {std::pair{9, 2}, {3, 5}, {7, 0}}) Player::PushItem(id, count);
  // Pushed straight into the list so that ID 3 has two stacks, of 5 and 1. Both must come back as
  // separate entries in their places.
  Player::ItemList.push_back(std::make_shared<Data::ItemData::ItemSave>(Data::ItemData::ItemSave{3, 1}));
  // The attributes are out of order, negative and fractional, so a load that sorted or rounded
  // them would be noticed.
  Player::PushEquip(Piece(5002, {{BattleAttr::SP, 2.5}, {BattleAttr::HP, 30}, {BattleAttr::AP, -1.25}},
                          {{BattleAttr::CC, 0.1}, {BattleAttr::BD, 3}}, 2, 17));
  Player::PushEquip(Piece(5001, {}));
  for (auto [id, count] : {std::pair{42, 1}, {40, 3}}) Player::PushFood(id, count);
  for (auto [id, count] : {std::pair{61, 4}, {60, 2}}) Player::PushGift(id, count);
  Data::EquipClass::Piece replaced;
  Player::Equip.装备(EquipType::武器, Piece(5010, {{BattleAttr::AP, 12}}), replaced);
  Player::Equip.装备(EquipType::饰品, Piece(5030, {{BattleAttr::SS, 0.05}}, {{BattleAttr::SI, 1}}), replaced);
  Player::AddMoney(345);
  Player::Energy = 7;
  Player::SetGoPower(90);
  Player::SetNowRoundGoPower(12);
  // 1002 is present but false. It is left out of GetTrueTalent, yet it has to be stored, in second
  // place.
  Player::SetTalent({{1014, true}, {1002, false}, {1009, true}});
  Player::Ach = {5, 1, 3};
  Player::AchNow = {8, 2};
  Player::EventPoint = {15, 9, 11, 3, 8, 1};

  Partner::SetPartner(105, 600);
  Partner::SetPartner(101, 150);
  Partner::AddPartner(103, 20);
  ASSERT_TRUE(Partner::FigureTeamUp(105));
  ASSERT_TRUE(Partner::FigureTeamUp(101));
  Partner::GetFigureEquipClass(105)->装备(EquipType::盔甲, Piece(5020, {{BattleAttr::DF, 4}}), replaced);
  // Asking for the equipment of an unknown partner creates an entry, so 0 is saved beside 103 and
  // 105 and the stored map has three.
  Partner::GetFigureEquipClass(0);  // what deriving an enemy leaves behind

  Town::PushNewMsg(Msg(true, 1100, 1105, 2, "镇长", std::nullopt));
  // INT_MIN in the event ID and an empty name next to real content: neither may turn into a
  // default or a null.
  Town::PushNewMsg(Msg(false, 1000, INT_MIN, 0, "", "又下雨了"));
  for (int id : {30, 10, 30}) Town::SetPoint(id);
  // 7 is added twice and must read 2 after loading. The repeated 30 above sets the same point
  // again.
  for (int id : {7, 3, 7}) Town::AddConditionCount(id);
  Town::MarkPush("z", 1);
  Town::MarkPush("镇长", -1);
  Town::MarkPush("a", 3);
  Town::NowDayAdOpen = true;
  Town::ColosseumLevel = 5;

  Abyss::Layer = 4;
  Abyss::Level = 37;
  Abyss::MarkPush("深渊b", 2);
  Abyss::MarkPush("a", 1);

  Setting::Set(SettingType::BGM, false);
  Setting::PutCode("ZZZ");
  Setting::PutCode("AAA");
}

class GameSaveTest : public StateFixture {
 protected:
  // Reads each listed key as JSON from the given store. A missing key is reported by name and left
  // out of the map, so the caller's size check fails as well.
  std::map<std::string, nlohmann::json> StoredKeys(engine::SaveStore& from) {
    std::map<std::string, nlohmann::json> keys;
    for (const auto& key : kAllKeys) {
      auto value = from.LoadJson(key);
      EXPECT_TRUE(value) << key;
      if (value) keys[key] = *value;
    }
    return keys;
  }
  // Counts the rows through SQLite itself, so it also sees keys that are not in kAllKeys. If the
  // query cannot be prepared, count stays null, the step does not return a row, and the result is
  // -1.
  int KeyCount() {
    sqlite3* db = nullptr;
    sqlite3_open(store->FilePath().c_str(), &db);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM kv", -1, &count, nullptr);
    int n = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
    sqlite3_finalize(count);
    sqlite3_close(db);
    return n;
  }
  // Lines() leaves the log as it is, unlike Take(), so the counts in a test grow from one check to
  // the next.
  int CountLines(const std::string& fragment) {
    int n = 0;
    for (const auto& line : log->Lines())
      if (line.message.find(fragment) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(GameSaveTest, AFullSaveRestoresEveryMemberExactlyAndInOrder) {
  FillEveryMember();
  Master::SaveAll();
  auto saved = StoredKeys(*store);  // all 32 keys are written before SaveAll returns
  ASSERT_EQ(saved.size(), 32u);
  EXPECT_EQ(KeyCount(), 32);
  // Lets the short wait at the end of the save pass, so no save is still running when the state is
  // restarted.
  e.GetLoop().RunFor(20);

  Restart();
  Master::LoadLastSave();
  // An empty text is found in any message, so this says that no error at all was logged.
  EXPECT_FALSE(log->Contains(LogType::Error, ""));

  EXPECT_FALSE(Master::First());
  EXPECT_EQ(Player::PlayerAttr, (Data::AttrValue{3, 0, 7, 1, 100, 2}));
  EXPECT_EQ(Player::Day, 12);
  std::vector<std::pair<int, int>> items;
  for (const auto& s : Player::ItemList) items.emplace_back(s->ID, s->Quantity);
  EXPECT_EQ(items, (std::vector<std::pair<int, int>>{{9, 2}, {3, 5}, {7, 0}, {3, 1}}));
  ASSERT_EQ(Player::EquipList.size(), 2u);
  EXPECT_EQ(*Player::EquipList[0], *Piece(5002, {{BattleAttr::SP, 2.5}, {BattleAttr::HP, 30}, {BattleAttr::AP, -1.25}},
                                          {{BattleAttr::CC, 0.1}, {BattleAttr::BD, 3}}, 2, 17));
  EXPECT_EQ(Player::EquipList[0]->Attr.EntryAt(0).first, BattleAttr::SP);
  EXPECT_EQ(Player::FoodList[0]->ID, 42);
  EXPECT_EQ(Player::GiftList[1]->Quantity, 2);
  EXPECT_EQ(Player::Equip.当前槽位装备(EquipType::头盔), nullptr);
  EXPECT_EQ(Player::Equip.当前槽位装备(EquipType::盔甲), nullptr);
  ASSERT_NE(Player::Equip.当前槽位装备(EquipType::武器), nullptr);
  EXPECT_EQ(Player::Equip.当前槽位装备(EquipType::饰品)->Refined.At(BattleAttr::SI), 1);
  EXPECT_EQ(Player::GetMoney(), 345);
  EXPECT_EQ(Player::Energy, 7);
  EXPECT_EQ(Player::GetGoPower(), 90);
  EXPECT_EQ(Player::GetNowRoundGoPower(), 12);
  EXPECT_EQ(Player::GetTrueTalent(), (std::vector<int>{1014, 1009}));
  EXPECT_EQ(Player::GetTalent().EntryAt(1).first, 1002);
  EXPECT_EQ(Player::Ach, (std::vector<int>{5, 1, 3}));
  EXPECT_EQ(Player::AchNow, (std::vector<int>{8, 2}));
  EXPECT_EQ(Player::EventPoint, (Data::AttrAllValue{15, 9, 11, 3, 8, 1}));
  EXPECT_EQ(Player::GetReSpawn(), 2);
  EXPECT_EQ(Partner::FigureTeam(), (std::vector<int>{105, 101}));
  EXPECT_EQ(Partner::GetPartner(103), 20);
  EXPECT_EQ(Partner::GetFigureEquipClass(105)->当前槽位装备(EquipType::盔甲)->ID, 5020);
  ASSERT_EQ(Town::TownMsg.size(), 2u);
  EXPECT_EQ(Town::TownMsg[0], Msg(true, 1100, 1105, 2, "镇长", std::nullopt));
  EXPECT_EQ(Town::TownMsg[1], Msg(false, 1000, INT_MIN, 0, "", "又下雨了"));
  EXPECT_EQ(Town::GetConditionCount(7), 2);
  EXPECT_EQ(Town::MarkPull("镇长"), -1);
  EXPECT_TRUE(Town::NowDayAdOpen);
  EXPECT_EQ(Town::ColosseumLevel, 1);  // not saved
  EXPECT_EQ(Abyss::Layer, 4);
  EXPECT_EQ(Abyss::Level, 37);
  EXPECT_EQ(Abyss::MarkPull("深渊b"), 2);
  EXPECT_FALSE(Setting::Get(SettingType::BGM));
  EXPECT_TRUE(Setting::Get(SettingType::EFF));
  EXPECT_TRUE(Setting::HasCode("ZZZ"));

  // Saved again from the loaded state, every key holds exactly what the first save wrote: the
  // private maps and lists came back whole and in their order.
  TempFolder second;
  engine::SaveStore again(second.Path(), GameSave::Tag);
  // The save goes to a second, empty store, so what is read back can only come from the loaded
  // state and not from the first file.
  GameSave::UseStore(&again);
  Master::SaveAll();
  EXPECT_EQ(StoredKeys(again), saved);
  EXPECT_EQ(saved["Game.Version"], "1.2.3");
  EXPECT_EQ(saved["Player.Equip"]["Equipped"][0], nullptr);
  EXPECT_EQ(saved["Town.TownMsg"][0]["Content"], nullptr);
  EXPECT_EQ(saved["Partner.Equip"].size(), 3u);  // 103 from AddPartner, 105, and 0
  // `again` is destroyed at the end of this test, so the game must point at the fixture's store
  // before that.
  GameSave::UseStore(&*store);
}

TEST_F(GameSaveTest, AFirstStartLoadsNothingAndStillLogsTheTime) {
  // The two readings are what the clock returns at the start and at the end of the load.
  ticks = {TimePoint{}, TimePoint{} + std::chrono::milliseconds(61005)};
  Master::LoadLastSave();
  EXPECT_TRUE(Master::First());
  EXPECT_EQ(Player::Energy, 40);
  EXPECT_EQ(Abyss::Layer, 1);
  EXPECT_TRUE(Setting::Get(SettingType::BGM));
  EXPECT_TRUE(Setting::Get(SettingType::EFF));
  // Loading does not create the file; the first save does. The values above are the defaults of
  // the members.
  EXPECT_FALSE(store->FileExists());
  EXPECT_TRUE(log->Contains(LogType::Log, "[GameSave] 游戏版本: 1.2.3"));
  EXPECT_TRUE(log->Contains(LogType::Log, "[GameSave] 存档载入完成 花费:61.5s"));
}

TEST_F(GameSaveTest, TheSaveTimeDropsWholeHoursAndIncludesTheWait) {
  ticks = {TimePoint{}, TimePoint{} + std::chrono::hours(1) + std::chrono::milliseconds(2040)};
  Master::SaveAll();
  EXPECT_EQ(CountLines("存档存储完成"), 0);  // the line comes after the 1 ms wait
  // One frame is enough for the wait to end, and the line with the time is written then.
  e.GetLoop().RunFrames(1);
  EXPECT_TRUE(log->Contains(LogType::Log, "[GameSave] 存档存储完成 花费:2.40s"));
}

TEST_F(GameSaveTest, AFullSaveAskedForWhileOneRunsRunsOnceMoreAfterItWithTheNewerState) {
  Player::AddMoney(10);
  // This save writes 10 before it returns and then stays in its wait, so the requests below find
  // it running.
  Master::SaveAll();
  Player::AddMoney(5);
  Master::SaveAll();
  // Requests made during a run are not counted. They leave one mark, and a single further save
  // follows.
  Master::SaveAll();
  Player::Day = 3;
  Player::SaveAll();  // a player-only save is not held back by the running full save
  // A new store over the same folder reads what is on the disk, not what the game holds in memory.
  EXPECT_EQ(engine::SaveStore(folder.Path()).Load("Player.Day", 0), 3);
  Player::AddMoney(1);
  Master::SaveAll();
  // 10 + 5 were written by the player-only save. The last 1 is still only in memory, because its
  // full save waits for the running one.
  EXPECT_EQ(engine::SaveStore(folder.Path()).Load("Player.Money", 0), 15);

  e.GetLoop().RunFor(50);
  // Four requests gave two runs: the first, and one more for the three that came during it. That
  // run writes the state as it is when it starts, so the money is 16.
  EXPECT_EQ(CountLines("存档存储完成"), 2);
  EXPECT_EQ(engine::SaveStore(folder.Path()).Load("Player.Money", 0), 16);

  Master::SaveAll();  // nothing left running: a new request starts at once
  e.GetLoop().RunFor(50);
  EXPECT_EQ(CountLines("存档存储完成"), 3);
}

TEST_F(GameSaveTest, AFailedFullSaveIsLoggedWithItsKeyAndLaterSavesStillRun) {
  Player::AddMoney(1);
  Master::SaveAll();
  e.GetLoop().RunFor(20);
  {
    RawDatabase other(store->FilePath());
    // The second connection holds the database exclusively, so the game's write fails with
    // "database is locked". The lock is kept until the loop has run, so the whole save falls
    // inside it.
    other.Exec("BEGIN EXCLUSIVE");
    Player::AddMoney(1);
    Master::SaveAll();
    e.GetLoop().RunFor(20);
    other.Exec("COMMIT");
  }
  EXPECT_TRUE(log->Contains(LogType::Error, "[GameSave] 保存失败 key=Game.Version: database is locked"));
  EXPECT_EQ(engine::SaveStore(folder.Path()).Load("Player.Money", 0), 1);  // the whole batch was lost

  Player::AddMoney(1);
  Master::SaveAll();
  e.GetLoop().RunFor(20);
  // The failed save left the money in memory untouched, so the next one writes 1 + 1 + 1 = 3 and
  // nothing is lost for good.
  EXPECT_EQ(engine::SaveStore(folder.Path()).Load("Player.Money", 0), 3);
}

TEST_F(GameSaveTest, AnUnreadableFileIsSetAsideAndTheGameGoesOnFromTheDefaults) {
  // 4096 bytes of x have no SQLite header, so the file exists but cannot be opened as a database.
  std::ofstream(store->FilePath(), std::ios::binary) << std::string(4096, 'x');
  Master::LoadLastSave();
  EXPECT_TRUE(log->Contains(LogType::Error, "[GameSave] 存档文件无法读取"));
  EXPECT_TRUE(log->Contains(LogType::Log, "存档载入完成"));
  EXPECT_TRUE(Master::First());
  EXPECT_EQ(Player::Energy, 40);
  bool copied = false;
  // Only the start of the name is compared, because what follows "bad-" is not fixed.
  for (const auto& entry : fs::directory_iterator(folder.Path()))
    copied |= entry.path().filename().string().rfind("SaveFile.kv3.bad-", 0) == 0;
  EXPECT_TRUE(copied);

  Player::Day = 2;
  Master::SaveAll();
  Restart();
  Master::LoadLastSave();
  // With the bad file set aside, saving works under the usual name again and the next start loads
  // it.
  EXPECT_EQ(Player::Day, 2);
}

TEST_F(GameSaveTest, AKeyThatIsNotItsTypeTakesItsDefaultAndTheOthersLoad) {
  Player::PushItem(4, 2);
  Player::Day = 6;
  Master::SaveAll();
  // The text is valid JSON, but the item has nothing beside its ID, so it fails when it is turned
  // into a list of items and not when it is read. The temporary connection closes at the end of
  // this statement, before the restart.
  RawDatabase(store->FilePath()).Put("Player.ItemList", R"([{"ID":4}])");
  Restart();
  Master::LoadLastSave();
  EXPECT_TRUE(log->Contains(LogType::Error, "key=Player.ItemList"));
  EXPECT_TRUE(Player::ItemList.empty());
  EXPECT_EQ(Player::Day, 6);
}

TEST_F(GameSaveTest, ResetNewKeepsWhatOutlivesARun) {
  Player::Ach = {5, 9};
  // 5 is already in Ach and 3 occurs twice, so merging the run's achievements may add only one 3:
  // {5, 9, 3}.
  Player::AchNow = {3, 5, 3};
  Player::SetGoPower(100);
  Player::SetNowRoundGoPower(40);
  Player::PlayerAttr.PH = 4;
  Player::PushItem(1, 1);
  Player::PushEquip(Piece(5001, {}));
  Data::EquipClass::Piece replaced;
  Player::Equip.装备(EquipType::头盔, Piece(5002, {}), replaced);
  Player::AddMoney(50);
  Player::Energy = 3;
  Player::Day = 9;
  Player::EventPoint.PH = 20;
  Player::SetTalent({{1001, true}});
  Partner::AddPartner(101, 300);
  Partner::FigureTeamUp(101);
  Town::PushNewMsg(Msg(true, 0, 1, 0, "", std::nullopt));
  Town::SetPoint(3);
  Town::AddConditionCount(3);
  Town::MarkPush("m", 1);
  Town::NowDayAdOpen = true;
  Town::ColosseumLevel = 4;
  Abyss::Layer = 7;
  Abyss::Level = 80;
  Abyss::MarkPush("m", 1);
  Setting::Set(SettingType::EFF, false);
  Setting::PutCode("CODE");
  // Makes First() false, so the last check shows that ResetNew sets it back to true.
  Master::InGame();

  Master::ResetNew();
  EXPECT_EQ(Player::Ach, (std::vector<int>{5, 9, 3}));
  EXPECT_TRUE(Player::AchNow.empty());
  // The 40 earned in this round are added to the 100 already held, and the round's own count
  // starts again at 0.
  EXPECT_EQ(Player::GetGoPower(), 140);
  EXPECT_EQ(Player::GetNowRoundGoPower(), 0);
  EXPECT_EQ(Player::GetReSpawn(), 1);
  EXPECT_EQ(Player::PlayerAttr.PH, 4);
  EXPECT_TRUE(Player::ItemList.empty() && Player::EquipList.empty());
  EXPECT_EQ(Player::Equip.当前槽位装备(EquipType::头盔), nullptr);
  EXPECT_EQ(Player::GetMoney(), 0);
  EXPECT_EQ(Player::Energy, 40);
  EXPECT_EQ(Player::Day, 0);
  EXPECT_EQ(Player::EventPoint, Data::AttrAllValue{});
  EXPECT_TRUE(Player::GetTalent().Empty());
  EXPECT_TRUE(Partner::FigureTeam().empty());
  EXPECT_EQ(Partner::GetPartner(101), 0);
  EXPECT_TRUE(Town::TownMsg.empty());
  EXPECT_FALSE(Town::GetPoint(3));
  EXPECT_EQ(Town::GetConditionCount(3), 0);
  EXPECT_FALSE(Town::MarkHas("m"));
  EXPECT_FALSE(Town::NowDayAdOpen);
  // The level outlives a new run within the same session, although the full-save test shows that
  // it is not stored.
  EXPECT_EQ(Town::ColosseumLevel, 4);
  EXPECT_EQ(Abyss::Layer, 1);
  EXPECT_EQ(Abyss::Level, 0);
  EXPECT_FALSE(Abyss::MarkHas("m"));
  EXPECT_FALSE(Setting::Get(SettingType::EFF));
  EXPECT_TRUE(Setting::HasCode("CODE"));
  EXPECT_TRUE(Master::First());
}

TEST_F(GameSaveTest, SettingsSaveThemselvesWhenChanged) {
  // Set returns the state the switch now has, not whether the call worked: turning BGM off gives
  // false.
  EXPECT_FALSE(Setting::Set(SettingType::BGM, false));
  EXPECT_TRUE(Setting::Set(SettingType::EFF, true));
  EXPECT_FALSE(Setting::Set(static_cast<SettingType>(2), true));  // stores nothing, still saves
  EXPECT_FALSE(Setting::Get(static_cast<SettingType>(-1)));
  // The fallback here is true, so false can only come from a stored value: Set has written it
  // without a call to SaveAll.
  EXPECT_FALSE(engine::SaveStore(folder.Path()).Load("Setting.BGM", true));
  EXPECT_EQ(CountLines("存档存储完成"), 0);  // not a full save

  Setting::PutCode("A1");
  // Entering a code again adds nothing; the stored list has it once.
  Setting::PutCode("A1");
  Setting::SaveAll();
  EXPECT_EQ(engine::SaveStore(folder.Path()).Load("Setting.ExcCode", std::vector<std::string>{}),
            (std::vector<std::string>{"A1"}));
}

}  // namespace

namespace {

// A full save asked for while one waits, when the loop goes away before the wait ends (the game is
// closing): the second save is written, not lost.
TEST(FullSaveAtShutdown, ASaveAskedForDuringARunningOneIsWrittenWhenTheLoopGoesAway) {
  TempFolder folder;
  // This test has no fixture, so it clears the static save state itself, before and after.
  Data::GameSave::ClearForTests();
  {
    engine::SaveStore store(folder.Path(), Data::GameSave::Tag);
    Data::GameSave::UseStore(&store);
    {
      // The engine sits in the inner block so that it goes away before the store: the waiting save
      // is written while the engine is torn down and still needs the store.
      engine::Engine inner({});
      Data::GameSave::Player::AddMoney(10);
      Data::GameSave::Master::SaveAll();
      Data::GameSave::Player::AddMoney(5);
      Data::GameSave::Master::SaveAll();  // queued behind the running one
    }
    // The game lets go of the store before the store is destroyed, so no static pointer is left to
    // a dead object.
    Data::GameSave::UseStore(nullptr);
  }
  engine::SaveStore reread(folder.Path(), Data::GameSave::Tag);
  // The first save wrote 10. Only the queued one can have written 15.
  EXPECT_EQ(reread.Load("Player.Money", 0), 15);
  Data::GameSave::ClearForTests();
}

}  // namespace
