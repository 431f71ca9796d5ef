// The cost of the save file with a large run state (1,000 inventory entries, 32 town messages):
// one full save of the 32 keys in one transaction against the same 32 keys as 32 transactions,
// both with every key changed since the last save (but the version); one full save after a
// typical day, in which a few keys changed; the share of a save that is only turning the values
// into JSON text; and one load of all 32 keys, from opening the file and with the file open.
#include <benchmark/benchmark.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/OrderedMap.h"
#include "engine/save/SaveBatch.h"
#include "engine/save/SaveFormat.h"
#include "engine/save/SaveStore.h"

namespace {

namespace fs = std::filesystem;

struct Attr {
  int type = 0;
  double value = 0;
};
constexpr auto SaveFields(engine::SaveTag<Attr>) {
  return engine::SaveRecord{engine::SaveField{"type", &Attr::type}, engine::SaveField{"value", &Attr::value}};
}

struct InventoryEntry {
  int id = INT_MIN;
  int count = 0;
  int star = 0;
  int progress = 0;
  std::vector<Attr> attrs;
  std::vector<Attr> refined;
};
constexpr auto SaveFields(engine::SaveTag<InventoryEntry>) {
  using R = InventoryEntry;
  return engine::SaveRecord{engine::SaveField{"id", &R::id},         engine::SaveField{"count", &R::count},
                            engine::SaveField{"star", &R::star},     engine::SaveField{"progress", &R::progress},
                            engine::SaveField{"attrs", &R::attrs},   engine::SaveField{"refined", &R::refined}};
}

struct Message {
  bool ShowOnTheLeft = true;
  int SceneID = 0;
  int EventID = INT_MIN;
  int Select = 0;
  std::string Name;
  std::string Content;
};
constexpr auto SaveFields(engine::SaveTag<Message>) {
  using R = Message;
  return engine::SaveRecord{engine::SaveField{"ShowOnTheLeft", &R::ShowOnTheLeft}, engine::SaveField{"SceneID", &R::SceneID},
                            engine::SaveField{"EventID", &R::EventID},             engine::SaveField{"Select", &R::Select},
                            engine::SaveField{"Name", &R::Name},                   engine::SaveField{"Content", &R::Content}};
}

struct Six {
  int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
};
constexpr auto SaveFields(engine::SaveTag<Six>) {
  return engine::SaveRecord{engine::SaveField{"a", &Six::a}, engine::SaveField{"b", &Six::b}, engine::SaveField{"c", &Six::c},
                            engine::SaveField{"d", &Six::d}, engine::SaveField{"e", &Six::e}, engine::SaveField{"f", &Six::f}};
}

// The bytes of a value's text.
template <class T>
std::size_t TextSize(const T& value) {
  engine::SaveWriter writer;
  engine::SaveFormat<T>::Write(writer, value);
  return writer.Text().size();
}

struct State {
  std::vector<InventoryEntry> equip;
  std::vector<Message> messages;
  std::vector<InventoryEntry> items;  // id and count only
  engine::OrderedMap<int, bool> talents;
  engine::OrderedMap<std::string, int> marks;
  std::vector<int> ids;
  Six six;
  int n = 0;
  int day = 0;
  bool flag = false;
};

// Two variants differ in every key but the version, as if the game had moved on between saves
// (the store skips a key whose text has not changed).
State LargeState(int v) {
  State s;
  for (int i = 0; i < 1000; ++i)
    s.equip.push_back({30000 + i, 1 + v, i % 6, i * 7 % 100 + v, {{1, 12.5 + v}, {4, 3}, {7, 0.25}}, {{2, 1}}});
  for (int i = 0; i < 32; ++i)
    s.messages.push_back({i % 2 == 0, 100 + i, 1000 + i + v, i % 3, "星云", "你在镇口遇到了一位旅人, 他向你讨要一口水。"});
  for (int i = 0; i < 40; ++i) s.items.push_back({20000 + i, i + 1 + v, 0, 0, {}, {}});
  for (int i = 0; i < 20; ++i) s.talents.Set(500 + i, (i + v) % 2 == 0);
  for (int i = 0; i < 30; ++i) s.marks.Set("剧情标记" + std::to_string(i), i + v);
  for (int i = 0; i < 30; ++i) s.ids.push_back(i * 3 + v);
  s.six = {1 + v, 2, 3, 4, 5, 6};
  s.n = v;
  s.flag = v % 2 == 0;
  return s;
}

// A typical day on from `s`: the day, the purse, one stack (of the three lists that share it) and
// the message log moved on; six keys changed.
void NextDay(State& s) {
  ++s.day;
  s.items[static_cast<std::size_t>(s.day) % s.items.size()].count += 1;
  s.messages.erase(s.messages.begin());
  s.messages.push_back({true, 100, 1000 + s.day, 0, "星云", "你在镇口遇到了一位旅人, 他向你讨要一口水。"});
}

// The 32 keys of a full save, in the game's order and with values of the game's shapes.
template <class Store>
void SaveAll(Store& store, const State& s) {
  store.Save("Game.Version", std::string("0.1.0"));
  store.Save("Game.First", s.flag);
  store.Save("Setting.BGM", s.flag);
  store.Save("Setting.EFF", !s.flag);
  store.Save("Setting.ExcCode", std::vector<std::string>{"GIFT2026", "ABYSS" + std::to_string(s.n)});
  store.Save("Player.AttrValue", s.six);
  store.Save("Player.Day", 12 + s.n + s.day);
  store.Save("Player.ItemList", s.items);
  store.Save("Player.EquipList", s.equip);
  store.Save("Player.FoodList", s.items);
  store.Save("Player.GiftList", s.items);
  store.Save("Player.Equip", std::vector<InventoryEntry>(4, s.equip[0]));
  store.Save("Player.Money", 123456 + s.n + 7 * s.day);
  store.Save("Player.Energy", 40 - s.n);
  store.Save("Player.GoPower", 900 + s.n);
  store.Save("Player.NowGoPower", 30 + s.n);
  store.Save("Player.TalentList", s.talents);
  store.Save("Player.Ach", s.ids);
  store.Save("Player.AchNow", s.ids);
  store.Save("Player.EventPoint", s.six);
  store.Save("Player.Respawn", 3 + s.n);
  store.Save("Partner.PartnerESData", s.talents);
  store.Save("Partner.Team", std::vector<int>{3, 5 + s.n});
  store.Save("Partner.Equip", s.marks);
  store.Save("Town.TownMsg", s.messages);
  store.Save("Town.TownPoint", s.ids);
  store.Save("Town.TownConditionCount", s.talents);
  store.Save("Town.NowDayAdOpen", s.flag);
  store.Save("Town.TownMark", s.marks);
  store.Save("Abyss.Layer", 4 + s.n);
  store.Save("Abyss.Level", 37 + s.n);
  store.Save("Abyss.AbyssMark", s.marks);
}

// Turns the values into their JSON text and no further: the part of a save that is not the file's.
struct TextOnly {
  std::size_t bytes = 0;
  template <class T>
  void Save(const std::string& key, const T& value) {
    bytes += key.size() + TextSize(value);
  }
};

int LoadAll(engine::SaveStore& store) {
  State none;
  std::size_t n = 0;
  n += store.Load<std::string>("Game.Version", "").size();
  n += store.Load("Game.First", true);
  n += store.Load("Setting.BGM", true) + store.Load("Setting.EFF", true);
  n += store.Load("Setting.ExcCode", std::vector<std::string>{}).size();
  n += static_cast<std::size_t>(store.Load("Player.AttrValue", Six{}).a + store.Load("Player.Day", 0));
  for (const char* key : {"Player.ItemList", "Player.EquipList", "Player.FoodList", "Player.GiftList", "Player.Equip"})
    n += store.Load(key, none.equip).size();
  for (const char* key : {"Player.Money", "Player.Energy", "Player.GoPower", "Player.NowGoPower", "Player.Respawn",
                          "Town.NowDayAdOpen", "Abyss.Layer", "Abyss.Level"})
    n += static_cast<std::size_t>(store.LoadJson(key).has_value());
  for (const char* key : {"Player.TalentList", "Partner.PartnerESData", "Town.TownConditionCount"})
    n += store.Load(key, none.talents).Size();
  for (const char* key : {"Player.Ach", "Player.AchNow", "Partner.Team", "Town.TownPoint"})
    n += store.Load(key, none.ids).size();
  n += static_cast<std::size_t>(store.Load("Player.EventPoint", Six{}).f);
  for (const char* key : {"Partner.Equip", "Town.TownMark", "Abyss.AbyssMark"}) n += store.Load(key, none.marks).Size();
  n += store.Load("Town.TownMsg", none.messages).size();
  return static_cast<int>(n);
}

fs::path BenchFolder() {
  fs::path folder = fs::temp_directory_path() / ("save-bench-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  return folder;
}

void FullSaveInOneTransaction(benchmark::State& st) {
  const State states[2] = {LargeState(0), LargeState(1)};
  fs::path folder = BenchFolder();
  {
    engine::SaveStore store(folder);
    int i = 0;
    for (auto _ : st) {
      engine::SaveBatch batch(store);
      SaveAll(store, states[i++ % 2]);
      if (!batch.Commit()) st.SkipWithError("save failed");
    }
    st.counters["file_KiB"] = static_cast<double>(fs::file_size(store.FilePath())) / 1024;
  }
  fs::remove_all(folder);
}

void FullSaveAfterADay(benchmark::State& st) {
  State state = LargeState(0);
  fs::path folder = BenchFolder();
  {
    engine::SaveStore store(folder);
    SaveAll(store, state);
    for (auto _ : st) {
      st.PauseTiming();
      NextDay(state);
      st.ResumeTiming();
      engine::SaveBatch batch(store);
      SaveAll(store, state);
      if (!batch.Commit()) st.SkipWithError("save failed");
    }
  }
  fs::remove_all(folder);
}

void FullSaveIn32Transactions(benchmark::State& st) {
  const State states[2] = {LargeState(0), LargeState(1)};
  fs::path folder = BenchFolder();
  {
    engine::SaveStore store(folder);
    int i = 0;
    for (auto _ : st) SaveAll(store, states[i++ % 2]);
  }
  fs::remove_all(folder);
}

void FullSaveTextOnly(benchmark::State& st) {
  const State states[2] = {LargeState(0), LargeState(1)};
  int i = 0;
  TextOnly text;
  for (auto _ : st) SaveAll(text, states[i++ % 2]);
  benchmark::DoNotOptimize(text.bytes);
}

void LoadAllKeys(benchmark::State& st, bool reopen) {
  const State state = LargeState(0);
  fs::path folder = BenchFolder();
  {
    engine::SaveStore writer(folder);
    SaveAll(writer, state);
  }
  {
    engine::SaveStore open(folder);
    for (auto _ : st) {
      if (reopen) {
        engine::SaveStore store(folder);  // opening includes the whole-file check
        benchmark::DoNotOptimize(LoadAll(store));
      } else {
        benchmark::DoNotOptimize(LoadAll(open));
      }
    }
  }
  fs::remove_all(folder);
}

void LoadAllKeysFromOpening(benchmark::State& st) { LoadAllKeys(st, true); }
void LoadAllKeysFileOpen(benchmark::State& st) { LoadAllKeys(st, false); }

}  // namespace

BENCHMARK(FullSaveInOneTransaction)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FullSaveAfterADay)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FullSaveIn32Transactions)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FullSaveTextOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadAllKeysFromOpening)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadAllKeysFileOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
