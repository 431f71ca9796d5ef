// The player's full save and load with a large state: 1,000 pieces of equipment and 1,000 loot
// stacks in the inventory, and a town log of 32 messages. Two saves are measured: one in which
// every key changed since the last save (all but the version and the two sound switches, which
// only change by saving themselves), and one after a typical day, in which six keys changed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/save/SaveStore.h"
#include "game/state/GameSave.h"
#include "game/state/GameSaveAbyss.h"
#include "game/state/GameSaveMaster.h"
#include "game/state/GameSavePartner.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GameSaveSetting.h"
#include "game/state/GameSaveTown.h"

namespace {

using namespace Data;

MsgRecord Message(int day, int i) {
  MsgRecord m;
  m.SceneID = i;
  m.EventID = 100 + i;
  m.Name = "星云";
  m.Content = "第" + std::to_string(day) + "天，小镇的广场上人来人往，深渊的风从裂谷中吹来。";
  return m;
}

// Every saved member depends on the generation.
void FillLargeState(int generation) {
  GameSave::ClearForTests();
  for (int i = 0; i < generation; ++i) GameSave::Player::Reset();  // the respawn count
  if (generation % 2 == 1) GameSave::Master::InGame();
  GameSave::Player::Day = generation;
  GameSave::Player::PlayerAttr = {generation, 1, 2, 3, 4, 5};
  GameSave::Player::EventPoint = {10 + generation, 11, 12, 13, 14, 15};
  for (int i = 0; i < 1000; ++i) {
    auto piece = std::make_shared<ItemData::EquipSave>();
    piece->ID = 6001 + i % 40;
    piece->RefinedCount = i % 6;
    piece->RefinedValue = generation + i;
    piece->Attr.Set(Battle::BattleAttr::HP, 10.5 + i);
    piece->Attr.Set(Battle::BattleAttr::AP, 3.25 + i);
    piece->Refined.Set(Battle::BattleAttr::CC, 0.05 * (i % 7));
    GameSave::Player::EquipList.push_back(piece);
    GameSave::Player::PushItem(3100 + i, generation + i);
  }
  for (int i = 0; i < 20; ++i) {
    GameSave::Player::PushFood(4000 + i, generation + 1);
    GameSave::Player::PushGift(5000 + i, generation + 2);
  }
  EquipClass::Piece replaced;
  GameSave::Player::Equip.装备(EnumGroup::Equip::武器, GameSave::Player::EquipList[generation], replaced);
  GameSave::Player::AddMoney(5000 + generation);
  GameSave::Player::Energy = 30 + generation;
  GameSave::Player::SetGoPower(900 + generation);
  GameSave::Player::SetNowRoundGoPower(40 + generation);
  GameSave::Player::SetTalent({{1001, generation % 2 == 0}, {1014, true}});
  GameSave::Player::Ach = {1, 2, 3 + generation};
  GameSave::Player::AchNow = {4 + generation};
  GameSave::Partner::SetPartner(101, 300 + generation);
  GameSave::Partner::FigureTeamUp(101 + generation);
  GameSave::Partner::GetFigureEquipClass(101)->装备(EnumGroup::Equip::盔甲, GameSave::Player::EquipList[1 + generation],
                                                    replaced);
  for (int i = 0; i < 32; ++i) GameSave::Town::PushNewMsg(Message(generation, i));
  GameSave::Town::SetPoint(generation);
  GameSave::Town::AddConditionCount(generation);
  GameSave::Town::NowDayAdOpen = generation % 2 == 1;
  GameSave::Town::MarkPush("镇长", generation);
  GameSave::Abyss::Layer = 1 + generation;
  GameSave::Abyss::Level = 10 + generation;
  GameSave::Abyss::MarkPush("深度", generation);
  GameSave::Setting::PutCode("CODE" + std::to_string(generation));
}

// A day on: the day, the purse, energy, one loot stack, a new message and a town mark.
void NextDay() {
  int day = ++GameSave::Player::Day;
  GameSave::Player::AddMoney(35);
  GameSave::Player::Energy -= 1;
  GameSave::Player::PushItem(3100 + day % 1000, 1);
  GameSave::Town::PushNewMsg(Message(day, day % 32));
  GameSave::Town::MarkPush("镇长", day);
}

struct Folder {
  std::filesystem::path path = std::filesystem::temp_directory_path() / ("game-save-bench-" + std::to_string(::getpid()));
  Folder() { std::filesystem::remove_all(path); }
  ~Folder() { std::filesystem::remove_all(path); }
};

void FullSaveEveryKeyChanged(benchmark::State& state) {
  Folder folder;
  engine::SaveStore store(folder.path, GameSave::Tag);
  GameSave::UseStore(&store);
  int generation = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FillLargeState(++generation % 2);
    state.ResumeTiming();
    GameSave::Master::SaveAll();  // no loop runs here: the save completes at once
  }
  GameSave::UseStore(nullptr);
}
BENCHMARK(FullSaveEveryKeyChanged)->Unit(benchmark::kMillisecond);

void FullSaveAfterADay(benchmark::State& state) {
  Folder folder;
  engine::SaveStore store(folder.path, GameSave::Tag);
  GameSave::UseStore(&store);
  FillLargeState(1);
  GameSave::Master::SaveAll();
  for (auto _ : state) {
    state.PauseTiming();
    NextDay();
    state.ResumeTiming();
    GameSave::Master::SaveAll();
  }
  GameSave::UseStore(nullptr);
}
BENCHMARK(FullSaveAfterADay)->Unit(benchmark::kMillisecond);

void LoadLastSave(benchmark::State& state) {
  Folder folder;
  {
    engine::SaveStore store(folder.path, GameSave::Tag);
    GameSave::UseStore(&store);
    FillLargeState(1);
    GameSave::Master::SaveAll();
  }
  engine::SaveStore store(folder.path, GameSave::Tag);
  GameSave::UseStore(&store);
  for (auto _ : state) {
    GameSave::ClearForTests();
    GameSave::Master::LoadLastSave();
    benchmark::DoNotOptimize(GameSave::Player::EquipList.size());
  }
  GameSave::UseStore(nullptr);
}
BENCHMARK(LoadLastSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
