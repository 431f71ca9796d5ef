// The player's full save and load with a large state: 1,000 pieces of equipment and 1,000 loot
// stacks in the inventory, and a town log of 32 messages.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/save/SaveStore.h"
#include "game/state/GameSave.h"
#include "game/state/GameSaveMaster.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GameSaveTown.h"

namespace {

void FillLargeState(int generation) {
  using namespace Data;
  GameSave::ClearForTests();
  GameSave::Player::Day = generation;
  for (int i = 0; i < 1000; ++i) {
    auto piece = std::make_shared<ItemData::EquipSave>();
    piece->ID = 6001 + i % 40;
    piece->RefinedCount = i % 6;
    piece->RefinedValue = generation + i;
    piece->Attr.Set(Battle::BattleAttr::HP, 10.5 + i);
    piece->Attr.Set(Battle::BattleAttr::AP, 3.25 + i);
    piece->Refined.Set(Battle::BattleAttr::CC, 0.05 * (i % 7));
    GameSave::Player::EquipList.push_back(piece);
    auto stack = std::make_shared<ItemData::ItemSave>();
    stack->ID = 3100 + i;
    stack->Quantity = generation + i;
    GameSave::Player::ItemList.push_back(stack);
  }
  for (int i = 0; i < 32; ++i) {
    MsgRecord m;
    m.SceneID = i;
    m.EventID = 100 + i;
    m.Name = "星云";
    m.Content = "第" + std::to_string(generation) + "天，小镇的广场上人来人往，深渊的风从裂谷中吹来。";
    GameSave::Town::TownMsg.push_back(m);
  }
}

struct Folder {
  std::filesystem::path path = std::filesystem::temp_directory_path() / ("game-save-bench-" + std::to_string(::getpid()));
  Folder() { std::filesystem::remove_all(path); }
  ~Folder() { std::filesystem::remove_all(path); }
};

void FullSave(benchmark::State& state) {
  Folder folder;
  engine::SaveStore store(folder.path, Data::GameSave::Tag);
  Data::GameSave::UseStore(&store);
  int generation = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FillLargeState(++generation % 2);  // every key changes from one save to the next
    state.ResumeTiming();
    Data::GameSave::Master::SaveAll();  // no loop runs here: the save completes at once
  }
  Data::GameSave::UseStore(nullptr);
}
BENCHMARK(FullSave)->Unit(benchmark::kMillisecond);

void LoadLastSave(benchmark::State& state) {
  Folder folder;
  {
    engine::SaveStore store(folder.path, Data::GameSave::Tag);
    Data::GameSave::UseStore(&store);
    FillLargeState(1);
    Data::GameSave::Master::SaveAll();
  }
  engine::SaveStore store(folder.path, Data::GameSave::Tag);
  Data::GameSave::UseStore(&store);
  for (auto _ : state) {
    Data::GameSave::ClearForTests();
    Data::GameSave::Master::LoadLastSave();
    benchmark::DoNotOptimize(Data::GameSave::Player::EquipList.size());
  }
  Data::GameSave::UseStore(nullptr);
}
BENCHMARK(LoadLastSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
