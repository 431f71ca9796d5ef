// The cost of the inventory's tab switches: filling the equipment tab with 1,000 pieces on new
// cards, then switching between it and a 3-entry tab on the cards already made, over a content
// folder without pictures (every icon a placeholder).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/data/GlobalData.h"
#include "game/data/JsReader.h"
#include "game/scene/PlayerBackpackBuilder.h"
#include "game/state/GameSave.h"
#include "game/state/GameSavePlayer.h"
#include "game/ui/UIManager.h"

namespace {

constexpr int kPieces = 1000;

// A scene with the inventory window, 1,000 pieces of equipment and three material stacks.
struct Inventory {
  Inventory() {
    engine::Log::ClearSinks();
    Data::GameSave::ClearForTests();
    Sys::JsReader::ClearForTests();
    Data::GlobalData::QualitySprite.Clear();
    for (int q = 1; q <= 6; ++q) Data::GlobalData::QualitySprite.Add(q, std::make_shared<engine::Sprite>());
    for (int id = 0; id < kPieces; ++id) {
      Data::ItemData::EquipTable row;
      row.Name = "装备" + std::to_string(id);
      row.Quality = 1 + id % 6;
      row.Icon = "weapon_" + std::to_string(id);
      Sys::JsReader::EquipTables.Set(id, row);
      auto piece = std::make_shared<Data::ItemData::EquipSave>();
      piece->ID = id;
      piece->RefinedCount = id % 7;
      Data::GameSave::Player::EquipList.push_back(piece);
    }
    for (int id = 1; id <= 3; ++id) {
      Data::ItemData::ItemTable row;
      row.Name = "材料" + std::to_string(id);
      row.Quality = id;
      Sys::JsReader::ItemTables.Set(id, row);
      Data::GameSave::Player::ItemList.push_back(std::make_shared<Data::ItemData::ItemSave>(Data::ItemData::ItemSave{id, 5}));
    }
    e.GetScene().Load();
  }
  engine::Engine e{{}};
  engine::GameObject& canvas = e.GetScene().Root().AddChild("Canvas");
  UIManager& ui = canvas.AddChild("GameManager").AddComponent<UIManager>();
  UI::PlayerBackpack& window = PlayerBackpackBuilder::Build(canvas, ui);
};

void BM_FillEquipmentTabOnNewCards(benchmark::State& state) {
  Inventory inventory;
  for (auto _ : state) {
    state.PauseTiming();
    inventory.window.itemContent->DestroyChildren();
    state.ResumeTiming();
    inventory.window.SwitchButton(0);
  }
  state.counters["cards"] = static_cast<double>(inventory.window.itemContent->ChildCount());
}

void BM_SwitchToThreeEntriesAndBack(benchmark::State& state) {
  Inventory inventory;
  inventory.window.SwitchButton(0);
  for (auto _ : state) {
    inventory.window.SwitchButton(1);
    inventory.window.SwitchButton(0);
  }
  state.counters["cards"] = static_cast<double>(inventory.window.itemContent->ChildCount());
}

}  // namespace

BENCHMARK(BM_FillEquipmentTabOnNewCards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchToThreeEntriesAndBack)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
