// The cost of loading the tables: a generated equipment table of 1,000, 10,000 and 100,000 rows
// (the cost per row should stay flat), with the JSON reader's share of it, and the game's whole
// content set through the loading drivers, whose waits run on the virtual clock and cost nothing
// here.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/json/JsonDocument.h"
#include "engine/log/Log.h"
#include "engine/tasks/Task.h"
#include "game/data/JsReader.h"
#include "game/data/JsonReader.h"

namespace {

using Sys::JsReader;

// A content folder holding one equipment table of `rows` rows, every row with the columns the
// real table has.
std::filesystem::path WriteEquipTable(int rows) {
  auto dir = std::filesystem::temp_directory_path() / fmt::format("tables-bench-{}-{}", ::getpid(), rows);
  std::filesystem::create_directories(dir / "JsonL2/goods");
  std::ofstream out(dir / "JsonL2/goods/equip.json");
  out << "[\n";
  for (int i = 0; i < rows; ++i) {
    out << fmt::format(
        R"({{"Key": {}, "Quality": {}, "Name": "装备{}", "EquipType": {}, "HP": {}, "AP": {}.5, "DF": {}, "SP": "", )"
        R"("TH": 3, "SS": 2, "CC": 0.05, "CE": "", "BD": 1, "Path": "equip_{}", "Price": "{}|{}", "Desc": "第{}件装备。"}})",
        100000 + i, i % 6 + 1, i, 10 + i % 4, 20 + i % 50, i % 30, i % 10, i, 100 + i % 900, 200 + i % 900, i);
    out << (i + 1 < rows ? ",\n" : "\n");
  }
  out << "]\n";
  return dir;
}

struct Outcome {
  bool done = false;
  std::string error;
};

engine::Task<> Capture(engine::Task<bool> (*load)(), Outcome* out) {
  try {
    co_await load();
  } catch (const std::exception& e) {
    out->error = e.what();
  }
  out->done = true;
}

void EquipTable(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  auto dir = WriteEquipTable(rows);
  {
    engine::Engine e({dir, {}, nullptr});
    for (auto _ : state) {
      state.PauseTiming();
      JsReader::ClearForTests();
      state.ResumeTiming();
      Outcome out;
      engine::Task<> task = Capture(JsReader::LoadEquip, &out);  // no waits: it ends here
      if (!out.done || !out.error.empty() || JsReader::EquipTables.Size() != static_cast<std::size_t>(rows)) {
        state.SkipWithError(out.error.empty() ? "the equipment table did not load" : out.error.c_str());
        break;
      }
    }
    JsReader::ClearForTests();
  }
  std::filesystem::remove_all(dir);
  state.SetComplexityN(rows);
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(EquipTable)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The JSON reader's share of it: the same text parsed into a document, nothing built from it.
void EquipTableParseOnly(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  auto dir = WriteEquipTable(rows);
  std::ifstream in(dir / "JsonL2/goods/equip.json");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (auto _ : state) {
    auto doc = engine::JsonDocument::ParseArray(text, "JsonL2/goods/equip");
    benchmark::DoNotOptimize(doc.RowCount());
  }
  std::filesystem::remove_all(dir);
  state.SetComplexityN(rows);
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(EquipTableParseOnly)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

std::size_t NewFormatRows() {
  std::size_t rows = JsReader::RoleFigureList.Size() + JsReader::RoleEnemyList.Size() +
                     JsReader::TalentTableList.Size() + JsReader::AchTable.Size() + JsReader::BuffTableList.Size() +
                     JsReader::ItemTables.Size() + JsReader::EquipTables.Size() + JsReader::FoodTables.Size() +
                     JsReader::GiftTables.Size() + JsReader::LocationTableList.Size() +
                     JsReader::GiftCodeTables.Size() + JsReader::CvDel.Size() + JsReader::DropProbabilityList.Size() +
                     JsReader::ColosseumDropProbabilityList.Size() + JsReader::BattleGold.Size() +
                     JsReader::SellItem.Size() + JsReader::RefinedPriceList.Size() + JsReader::DayTables.Size() +
                     JsReader::EndTimeTables.Size();
  for (const auto& [district, places] : JsReader::AllPlaceTables) rows += places.Size();
  return rows;
}

// The start-up's two drivers, the old format first, or the new-format one alone.
engine::Task<bool> BothDrivers() {
  co_await Data::JsonReader::InitData();
  co_return co_await JsReader::InitData();
}

// The drivers over the game's own content folder. Their waits pass on frames of 50 ms game time,
// so what is measured is the loading itself.
void ContentSet(benchmark::State& state, engine::Task<bool> (*drivers)()) {
  std::filesystem::path content = std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
  engine::Log::ClearSinks();  // a missing table would print a line per round
  engine::Engine e({content, {}, nullptr});
  for (auto _ : state) {
    state.PauseTiming();
    JsReader::ClearForTests();
    Data::JsonReader::ClearForTests();
    state.ResumeTiming();
    Outcome out;
    engine::Task<> task = Capture(drivers, &out);
    for (int frame = 0; frame < 1000 && !out.done; ++frame) e.GetLoop().RunFrame(0.05);
    if (!out.done || !out.error.empty()) {
      state.SkipWithError(out.error.empty() ? "the drivers did not finish" : out.error.c_str());
      break;
    }
  }
  state.counters["new_format_rows"] = static_cast<double>(NewFormatRows());
  JsReader::ClearForTests();
  Data::JsonReader::ClearForTests();
}
BENCHMARK_CAPTURE(ContentSet, NewFormat, JsReader::InitData)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ContentSet, BothFormats, BothDrivers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
