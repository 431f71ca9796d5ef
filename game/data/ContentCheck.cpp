#include "game/data/ContentCheck.h"

#include <exception>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/fsm/TemplateCheck.h"
#include "engine/log/Log.h"
#include "engine/log/LogSink.h"
#include "engine/tasks/Task.h"
#include "game/data/ColosseumCheck.h"
#include "game/data/DayRowsCheck.h"
#include "game/data/RefiningCheck.h"
#include "game/data/ShopStockCheck.h"
#include "game/data/JsReader.h"
#include "game/data/StartUpData.h"
#include "game/data/TableError.h"
#include "game/data/TableFailures.h"
#include "game/data/TablePlace.h"
#include "game/scene/AssetNamesCheck.h"
#include "game/story/AbyssStoryCheck.h"
#include "game/story/StoryRegistry.h"

namespace Data {
namespace {

// Keeps the warnings and errors of the log, each placed at the table cell that was being read
// when it was written.
class CheckSink : public engine::LogSink {
 public:
  void Write(engine::LogType type, const std::string& message) override {
    if (type == engine::LogType::Log) return;
    const TablePlace* place = TablePlace::Current();
    Add(engine::IsErrorLevel(type), place ? place->Describe(message) : message);
  }
  // A placed line may quote a cell whose bytes are not UTF-8: the line is escaped as a whole.
  void Add(bool error, const std::string& text) {
    result.lines.push_back((error ? "error: " : "warning: ") + engine::Log::EscapeNonUtf8(text));
    ++(error ? result.errors : result.warnings);
    result.error = result.error || error;
  }
  ContentCheck::Result result;
};

// Removes the sink however the check ends.
struct Installed {
  explicit Installed(std::shared_ptr<CheckSink> s) : sink(std::move(s)) { engine::Log::AddSink(sink); }
  ~Installed() { engine::Log::RemoveSink(sink); }
  Installed(const Installed&) = delete;
  Installed& operator=(const Installed&) = delete;
  std::shared_ptr<CheckSink> sink;
};

// The start-up's data part with every failing table reported; what still escapes it is reported
// too.
engine::Task<void> LoadAll(CheckSink& sink, bool& done) {
  std::set<std::string> failed;
  try {
    co_await StartUpData::LoadAll(TableFailures([&sink, &failed](const std::exception& e) {
      sink.Add(true, e.what());
      if (const auto* table = dynamic_cast<const TableError*>(&e)) failed.insert(table->Place().asset);
    }));
  } catch (const std::exception& e) {
    sink.Add(true, e.what());
  }
  for (const std::string& line : DayRowsCheck::Missing(failed)) sink.Add(true, line);
  done = true;
}

// A run's start draws ten distinct talents by tiers 1 to 5: each tier needs talents, and the
// table ten in all. Not said again of a talent table that already failed to load.
void CheckTalents(CheckSink& sink) {
  constexpr const char* kTable = "JsonL2/goods/talent";
  for (const std::string& line : sink.result.lines)
    if (line.starts_with("error: ") && line.find(kTable) != std::string::npos) return;
  for (int tier = 1; tier <= 5; ++tier) {
    const std::vector<int>* ids = Sys::JsReader::TalentLevelTableList.Find(tier);
    if (!ids || ids->empty())
      sink.Add(true, fmt::format("{}: no talent of tier {}; the talent draw needs every tier from 1 to 5", kTable, tier));
  }
  const std::size_t count = Sys::JsReader::TalentTableList.Size();
  if (count < 10)
    sink.Add(true, fmt::format("{}: {} talents; the talent draw needs at least 10", kTable, count));
}

// An enemy's attack buff given by id has its buff row (one given by a name the buff table lacks
// has loaded as 0: it gives no buff and is not reported).
void CheckAttackBuffs(CheckSink& sink) {
  std::size_t number = 0;
  for (const auto& [key, enemy] : Sys::JsReader::RoleEnemyList) {
    ++number;
    for (const auto& [buff, chance] : enemy.AttackBuff)
      if (buff != 0 && !Sys::JsReader::BuffTableList.Contains(buff))
        sink.Add(true, TableError({"JsonL2/Character/enemy", number, std::to_string(key)}, "AttackBuff",
                                  std::to_string(buff), "no buff with this id")
                           .what());
  }
}

// A table failed when an error so far begins with its name (a bad cell, a parse error, a missing file).
std::set<std::string> FailedTables(const CheckSink& sink) {
  std::set<std::string> failed;
  for (const std::string& line : sink.result.lines) {
    if (!line.starts_with("error: ")) continue;
    const std::size_t end = line.find_first_of(":,", 7);
    if (end == std::string::npos) continue;
    // "JsonL2/goods/food.json: a folder, not a file" names the file; the table is JsonL2/goods/food.
    std::string table = line.substr(7, end - 7);
    const std::size_t dot = table.rfind('.');
    if (dot != std::string::npos && table.find('/', dot) == std::string::npos) table.resize(dot);
    failed.insert(std::move(table));
  }
  return failed;
}

// The id lookups of the story check, less those over a table that failed to load: that table has its
// error, and its ids are not said missing again.
engine::fsm::IdLookups LookupsOver(const engine::fsm::ActionRegistry& registry, const std::set<std::string>& failed) {
  engine::fsm::IdLookups lookups = registry.Lookups();
  const std::pair<const char*, const char*> tables[] = {{"equipment", "JsonL2/goods/equip"},
                                                        {"equipment quality", "JsonL2/goods/equip"},
                                                        {"achievement", "JsonL2/goods/ach"},
                                                        {"talent", "JsonL2/goods/talent"},
                                                        {"role", "JsonL2/Character/role"},
                                                        {"speaker", "JsonL2/Character/role"},
                                                        {"enemy", "JsonL2/Character/enemy"}};
  for (const auto& [kind, table] : tables)
    if (failed.contains(table)) lookups.Remove(kind);
  // Loot items come from several goods tables.
  for (const std::string& table : failed)
    if (table.starts_with("JsonL2/goods/")) {
      lookups.Remove("item");
      lookups.Remove("item quality");
    }
  return lookups;
}

}  // namespace

ContentCheck::Result ContentCheck::Check(const std::filesystem::path& contentDir) {
  Installed installed(std::make_shared<CheckSink>());
  CheckSink& sink = *installed.sink;
  if (!std::filesystem::is_directory(contentDir)) {
    sink.Add(true, fmt::format("{}: there is no such content folder", contentDir.string()));
    return sink.result;
  }
  engine::Engine::Options options;
  options.contentDir = contentDir;
  engine::Engine engine(std::move(options));
  engine::Loop& loop = engine.GetLoop();
  bool done = false;
  engine::Task<void> load = LoadAll(sink, done);
  const auto maxFrames = static_cast<long>(kMaxLoadSeconds * loop.TargetFrameRate());
  for (long frame = 0; !done && frame < maxFrames; ++frame) loop.RunFrames(1);
  if (!done) sink.Add(true, fmt::format("the tables did not finish loading within {} s of game time", kMaxLoadSeconds));
  if (done) {
    CheckTalents(sink);
    CheckAttackBuffs(sink);
    const std::set<std::string> loadFailed = FailedTables(sink);
    for (auto* check : {&ShopStockCheck::Lines, &RefiningCheck::Lines, &ColosseumCheck::Lines})
      for (const CheckLine& line : check(loadFailed)) sink.Add(line.error, line.text);
  }
  // The story templates, against the actions the game has registered.
  const engine::fsm::ActionRegistry* registered = engine::fsm::ActionRegistry::Current();
  const engine::fsm::ActionRegistry& registry = registered ? *registered : StoryRegistry::Process();
  const std::set<std::string> failed = FailedTables(sink);
  auto stories = engine::fsm::TemplateCheck::CheckFolder(engine.GetAssets(), registry, LookupsOver(registry, failed));
  AbyssStoryCheck::Check(engine.GetAssets(), stories.templates, failed, stories.report);
  for (const auto& f : stories.report.Findings()) sink.Add(f.error, f.text);
  sink.result.templates = static_cast<int>(stories.templates.size());
  // The pictures and sounds, once the tables that name them have loaded.
  if (done)
    for (const CheckLine& line : AssetNamesCheck::Lines(engine.GetAssets(), engine.GetScene(), failed))
      sink.Add(line.error, line.text);
  return sink.result;
}

int ContentCheck::Run(const std::filesystem::path& contentDir, std::ostream& out) {
  Result result = Check(contentDir);
  for (const std::string& line : result.lines) out << line << '\n';
  out << fmt::format("story templates checked: {}\n", result.templates);
  out << fmt::format("content check of {}: {} errors, {} warnings\n", engine::Log::EscapeNonUtf8(contentDir.string()),
                     result.errors, result.warnings);
  return result.error ? 1 : 0;
}

}  // namespace Data
