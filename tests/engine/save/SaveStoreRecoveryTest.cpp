// What the save store does with files it cannot read, with writes that cannot happen, and with a
// process killed in the middle of a full save.
#include <chrono>
#include <climits>
#include <csignal>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/save/SaveBatch.h"
#include "engine/save/SaveStore.h"
#include "tests/engine/save/RawDatabase.h"
#include "tests/engine/save/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::LogType;
using engine::SaveBatch;
using engine::SaveStore;

struct Slot {
  int id = 0;
  int count = 0;
  bool operator==(const Slot&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Slot, id, count)

std::chrono::system_clock::time_point December27() {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 27;
  t.tm_hour = 16;
  t.tm_min = 45;
  t.tm_sec = 1;
  t.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<fs::path> CopiesIn(const fs::path& folder) {
  std::vector<fs::path> copies;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(".bad-") != std::string::npos) copies.push_back(entry.path());
  return copies;
}

class SaveStoreRecovery : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::AddSink(log); }
  void TearDown() override { engine::Log::RemoveSink(log); }

  SaveStore OpenStore() {
    return SaveStore(folder.Path(), "GameSave", [] { return December27(); });
  }
  fs::path File() const { return folder.Path() / "SaveFile.kv3"; }
  // The bytes of a real save file of many keys, made elsewhere.
  std::string RealSaveBytes() {
    TempFolder scratch;
    {
      SaveStore store(scratch.Path());
      SaveBatch batch(store);
      for (int i = 0; i < 300; ++i) store.Save("Key" + std::to_string(i), std::string(400, 'v') + std::to_string(i));
    }
    return ReadBytes(scratch.Path() / "SaveFile.kv3");
  }

  TempFolder folder;
  std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
};

TEST_F(SaveStoreRecovery, AnUnreadableFileIsCopiedAsideAndTheGameGoesOnFromTheDefaults) {
  std::string real = RealSaveBytes();
  std::string wrongHeader = real;
  wrongHeader.replace(0, 16, "NotASaveFile....");
  std::string zeroedPage = real;  // a page in the middle: the pages before it still read
  zeroedPage.replace((real.size() / 4096 / 2) * 4096, 4096, std::string(4096, '\0'));
  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::vector<Case> cases{
      {"garbage", std::string(3000, 'g') + "这不是存档"},
      {"wrong header", wrongHeader},
      {"truncated", real.substr(0, real.size() / 2)},
      {"zeroed page", zeroedPage},
  };
  // All at the same second: each copy gets a name of its own.
  const std::string base = File().string() + ".bad-20261227-164501";
  const std::vector<std::string> names{base, base + "-1", base + "-2", base + "-3"};

  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    log->Clear();
    WriteBytes(File(), cases[i].bytes);
    {
      SaveStore store = OpenStore();
      ASSERT_TRUE(store.FileExists());
      // Not even what an intact part of the file holds: a half-read save is no save.
      EXPECT_EQ(store.Load<std::string>("Key0", "默认"), "默认");
      EXPECT_EQ(store.Load("Player.Day", 5), 5);
      EXPECT_EQ(store.Load("Player.Money", 6), 6);
      EXPECT_TRUE(ReadBytes(names[i]) == cases[i].bytes) << names[i];
      EXPECT_EQ(CopiesIn(folder.Path()).size(), i + 1);  // one copy however many keys are asked
      EXPECT_TRUE(log->Contains(LogType::Error, "[GameSave] 存档文件无法读取: " + File().string()));
      EXPECT_TRUE(log->Contains(LogType::Error, "已备份为 " + names[i]));
      store.Save("Player.Day", 8);
    }
    EXPECT_EQ(OpenStore().Load("Player.Day", 0), 8);
    fs::remove(File());
  }
}

TEST_F(SaveStoreRecovery, AValueThatIsNotItsTypeGivesTheDefaultAfterOneCopy) {
  {
    SaveStore store = OpenStore();
    store.Save("Good", Slot{3, 4});
  }
  {
    RawDatabase raw(File());
    raw.Put("NotJson", R"({"id": )");
    raw.Put("WrongType", R"("文本")");
    raw.Put("MissingMember", R"({"id": 1})");
  }
  const std::string bytes = ReadBytes(File());

  SaveStore store = OpenStore();
  const Slot fallback{-1, -1};
  EXPECT_EQ(store.Load("NotJson", fallback), fallback);
  EXPECT_EQ(store.Load("WrongType", 7), 7);
  EXPECT_EQ(store.Load("MissingMember", fallback), fallback);
  for (const char* key : {"NotJson", "WrongType", "MissingMember"})
    EXPECT_TRUE(log->Contains(LogType::Error, std::string("[GameSave] 读取失败 key=") + key)) << key;
  EXPECT_EQ(store.Load("Good", fallback), (Slot{3, 4}));  // the rest of the file still loads

  std::vector<fs::path> copies = CopiesIn(folder.Path());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_TRUE(ReadBytes(copies[0]) == bytes);
  store.Save("WrongType", 9);
  EXPECT_EQ(store.Load("WrongType", 0), 9);
}

TEST_F(SaveStoreRecovery, AFileThatCannotBeCopiedAsideIsNeverWritten) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  std::vector<Case> cases{{"garbage", std::string(64 * 1024, 'g')}, {"bad value", ""}};
  WriteBytes(File(), RealSaveBytes());
  RawDatabase(File()).Put("Player.Day", "[1, 2");
  cases[1].bytes = ReadBytes(File());

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log->Clear();
    WriteBytes(File(), c.bytes);
    // Files may not grow past 16 KiB for a moment, so the copy fails as on a full disk.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 16 * 1024;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    {
      SaveStore store = OpenStore();
      EXPECT_EQ(store.Load("Player.Day", 5), 5);
      store.Save("Player.Day", 1);
      store.Save("Player.Money", 1);
      EXPECT_EQ(store.Load("Player.Money", 5), 5);
    }
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(ReadBytes(File()) == c.bytes);
    EXPECT_TRUE(CopiesIn(folder.Path()).empty());  // no partial copy passes for a backup
    EXPECT_TRUE(log->Contains(LogType::Error, "备份失败"));
    EXPECT_TRUE(log->Contains(LogType::Error, "[GameSave] 保存失败 key=Player.Money"));
  }
}

// ---- a process killed during a full save -----------------------------------------------------

struct Generation {
  int generation = 0;
  int key = 0;
  std::vector<int> payload;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Generation, generation, key, payload)

constexpr int kKeys = 32;
constexpr std::size_t kPayload = 500;  // ints a key: a batch takes long enough to be hit

void SaveGeneration(SaveStore& store, int generation) {
  SaveBatch batch(store);
  for (int k = 0; k < kKeys; ++k)
    store.Save("Key" + std::to_string(k), Generation{generation, k, std::vector<int>(kPayload, generation + k)});
}

// Keys 0 to 15 hold generation 0 whatever the generation: after the first save they are skipped
// as unchanged; the others change with every save.
void SaveHalfGeneration(SaveStore& store, int generation) {
  SaveBatch batch(store);
  for (int k = 0; k < kKeys; ++k) {
    int g = k < kKeys / 2 ? 0 : generation;
    store.Save("Key" + std::to_string(k), Generation{g, k, std::vector<int>(kPayload, g + k)});
  }
}

using FullSave = void (*)(SaveStore&, int);

// Runs full saves without end until killed; reports the first one done through the pipe.
[[noreturn]] void RunSavesUntilKilled(const fs::path& folder, int firstGeneration, int report,
                                      FullSave save = SaveGeneration) {
  SaveStore store(folder);
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (int generation = firstGeneration; std::chrono::steady_clock::now() < giveUp; ++generation) {
    save(store, generation);
    if (generation == firstGeneration) (void)!::write(report, "x", 1);
  }
  ::_exit(0);
}

struct Kill {
  bool started = false;    // the child finished its first save
  bool signalled = false;  // and died of the kill
};

// Runs full saves from generation `first` on in a child process and kills it `delayUs` after
// the first one is done.
Kill KillDuringSaves(const fs::path& folder, int first, int delayUs, FullSave save) {
  Kill kill;
  int fds[2];
  if (::pipe(fds) != 0) return kill;
  pid_t child = ::fork();
  if (child < 0) return kill;
  if (child == 0) {
    ::close(fds[0]);
    RunSavesUntilKilled(folder, first, fds[1], save);
  }
  ::close(fds[1]);
  char ready = 0;
  kill.started = ::read(fds[0], &ready, 1) == 1;
  ::close(fds[0]);
  ::usleep(static_cast<useconds_t>(delayUs));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  kill.signalled = WIFSIGNALED(status);
  return kill;
}

TEST_F(SaveStoreRecovery, AFullSaveKilledMidWriteLeavesTheOldOrTheNewState) {
  {
    SaveStore store(folder.Path());
    SaveGeneration(store, 0);
  }
  int killedMidWrite = 0;
  const std::vector<int> delaysUs{0, 1500, 4000, 9000, 17000, 31000};
  for (std::size_t round = 0; round < delaysUs.size(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const int first = 1000 * static_cast<int>(round + 1);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      RunSavesUntilKilled(folder.Path(), first, fds[1]);
    }
    ::close(fds[1]);
    char ready = 0;
    bool started = ::read(fds[0], &ready, 1) == 1;
    ::close(fds[0]);
    ::usleep(static_cast<useconds_t>(delaysUs[round]));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(started);
    ASSERT_TRUE(WIFSIGNALED(status));
    if (fs::exists(File().string() + "-journal")) ++killedMidWrite;

    SaveStore store(folder.Path());
    std::vector<int> generations;
    int damaged = 0;
    for (int k = 0; k < kKeys; ++k) {
      Generation g = store.Load("Key" + std::to_string(k), Generation{-1, k, {}});
      generations.push_back(g.generation);
      if (g.payload != std::vector<int>(kPayload, g.generation + k)) ++damaged;
    }
    EXPECT_EQ(generations, std::vector<int>(kKeys, generations[0]));  // one full save, not parts of two
    EXPECT_GE(generations[0], first);
    EXPECT_EQ(damaged, 0);
  }
  EXPECT_GT(killedMidWrite, 0);  // the kills did land inside writes
  EXPECT_FALSE(log->Contains(LogType::Error, ""));
}

TEST_F(SaveStoreRecovery, KeysSkippedAsUnchangedAreWholeAfterAKill) {
  {
    SaveStore store(folder.Path());
    SaveHalfGeneration(store, 0);
  }
  int killedMidWrite = 0;
  // On a busy machine a whole pass of kills may miss every write: passes go on (at most five)
  // until one kill has landed inside a write.
  std::vector<int> delays;
  for (int pass = 0; pass < 5; ++pass)
    for (int delayUs : {0, 700, 1500, 2500, 4000, 6000, 9000, 13000, 17000, 31000}) delays.push_back(delayUs);
  for (std::size_t i = 0; i < delays.size() && !(i % 10 == 0 && i > 0 && killedMidWrite > 0); ++i) {
    const int delayUs = delays[i];
    SCOPED_TRACE("kill after " + std::to_string(delayUs) + " µs");
    const int first = 1000 * (delayUs + 1);
    Kill kill = KillDuringSaves(folder.Path(), first, delayUs, SaveHalfGeneration);
    ASSERT_TRUE(kill.started);
    ASSERT_TRUE(kill.signalled);
    if (fs::exists(File().string() + "-journal")) ++killedMidWrite;

    SaveStore store(folder.Path());
    std::vector<int> generations;
    for (int k = 0; k < kKeys; ++k) {
      Generation g = store.Load("Key" + std::to_string(k), Generation{-1, k, {}});
      EXPECT_EQ(g.payload, std::vector<int>(kPayload, g.generation + k)) << k;
      if (k < kKeys / 2)
        EXPECT_EQ(g.generation, 0) << k;
      else
        generations.push_back(g.generation);
    }
    EXPECT_EQ(generations, std::vector<int>(kKeys / 2, generations[0]));
    EXPECT_GE(generations[0], first);
  }
  EXPECT_GT(killedMidWrite, 0);
  EXPECT_FALSE(log->Contains(LogType::Error, ""));
}

}  // namespace
