/*
 * Each test drives a SaveStore on a real file in a temporary folder and then looks at the result
 * through another store on the same folder, so what is checked comes from the file and not from
 * the first store's memory. A raw connection to the same database plays the other program that
 * holds a lock. The sink collects the log during a test, because a failed save does not throw: it
 * shows up only there, in a false Commit and in the values left in the file.
 */
#include "engine/save/SaveStore.h"

#include <climits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/OrderedMap.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/save/SaveBatch.h"
#include "tests/engine/save/RawDatabase.h"
#include "tests/engine/save/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::LogType;
using engine::OrderedMap;
using engine::SaveBatch;
using engine::SaveStore;

struct Attr {
  int id = 0;
  double value = 0;
  bool operator==(const Attr&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Attr, id, value)

struct Entry {
  // A default Entry goes through the round trip too, and so carries the lowest int, an empty name
  // and empty containers.
  int id = INT_MIN;
  int count = 0;
  std::string name;
  std::vector<Attr> attrs;
  OrderedMap<std::string, int> marks;
  // Compares member by member, so a member lost or altered on its way through JSON fails the test.
  bool operator==(const Entry&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Entry, id, count, name, attrs, marks)

class SaveStoreTest : public ::testing::Test {
 protected:
  // Sinks are registered with the log as a whole, not with a store, so TearDown has to take this
  // one out again.
  void SetUp() override { engine::Log::AddSink(log); }
  void TearDown() override { engine::Log::RemoveSink(log); }

  TempFolder folder;
  std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
};

TEST_F(SaveStoreTest, TheFileComesWithTheFirstSaveNotWithLoading) {
  // Neither level exists yet: the first save has to make both folders as well as the file.
  fs::path nested = folder.Path() / "data" / "game";
  SaveStore store(nested, "GameSave");
  EXPECT_EQ(store.FilePath(), nested / "SaveFile.kv3");
  EXPECT_FALSE(store.FileExists());
  EXPECT_EQ(store.Load("Player.Day", 4), 4);
  EXPECT_FALSE(fs::exists(nested));  // asking made nothing

  store.Save("Player.Day", 1);
  EXPECT_TRUE(store.FileExists());
  EXPECT_TRUE(SaveStore(nested).FileExists());
  EXPECT_TRUE(log->Lines().empty());
}

TEST_F(SaveStoreTest, ValuesComeBackExactlyFromAnotherProcessesStore) {
  Entry sword{7, 2, "破旧的长剑", {{3, 1.5}, {1, -2.25}}, {{"潜行", 2}, {"alpha", 1}}};
  OrderedMap<std::string, int> marks{{"z", 1}, {"镇长", 2}, {"a", 3}};  // not in sorted order
  OrderedMap<int, Entry> byId{{9, sword}, {2, Entry{}}};
  {
    // The inner scope closes this store before the next one opens the file.
    SaveStore store(folder.Path(), "GameSave");
    store.Save("Int", INT_MIN);
    store.Save("Bool", false);
    store.Save("Double", 0.1);
    store.Save("Text", std::string("星云的\"笔记\"\n第二行"));
    store.Save("List", std::vector<int>{5, 3, 9, 3});
    store.Save("Texts", std::vector<std::string>{"乙", "甲"});
    store.Save("Marks", marks);
    store.Save("ById", byId);
    store.Save("Entries", std::vector<Entry>{sword, Entry{}});
    store.Save("Replaced", 1);
    store.Save("Replaced", 2);
    // The byte 0xff cannot occur in UTF-8. It is replaced rather than refused: the load below
    // gives EF BF BD, which is U+FFFD, and the log holds a warning.
    store.Save("NotUtf8", std::string("ab\xff"));
  }
  SaveStore store(folder.Path(), "GameSave");
  // Each fallback differs from the value saved under its key, so a lost key cannot pass for a
  // loaded one.
  EXPECT_EQ(store.Load("Int", 0), INT_MIN);
  EXPECT_EQ(store.Load("Bool", true), false);
  // 0.1 has no exact binary form, so the stored text must keep enough digits to give back the same
  // double.
  EXPECT_EQ(store.Load("Double", 0.0), 0.1);
  EXPECT_EQ(store.Load<std::string>("Text", ""), "星云的\"笔记\"\n第二行");
  EXPECT_EQ(store.Load("List", std::vector<int>{}), (std::vector<int>{5, 3, 9, 3}));
  EXPECT_EQ(store.Load("Texts", std::vector<std::string>{}), (std::vector<std::string>{"乙", "甲"}));
  EXPECT_EQ(store.Load("Marks", OrderedMap<std::string, int>{}), marks);
  EXPECT_EQ(store.Load("ById", OrderedMap<int, Entry>{}), byId);
  EXPECT_EQ(store.Load("Entries", std::vector<Entry>{}), (std::vector<Entry>{sword, Entry{}}));
  EXPECT_EQ(store.Load("Replaced", 0), 2);
  EXPECT_EQ(store.Load("Absent", 40), 40);
  EXPECT_EQ(store.Load<std::string>("NotUtf8", ""), "ab\xEF\xBF\xBD");
  EXPECT_TRUE(log->Contains(LogType::Warning, "key=NotUtf8"));

  // Records are kept member by member under their member names.
  auto stored = store.LoadJson("Entries");
  ASSERT_TRUE(stored);
  EXPECT_EQ((*stored)[0]["name"], "破旧的长剑");
  EXPECT_EQ((*stored)[0]["attrs"][1]["value"], -2.25);
  EXPECT_EQ(store.LoadJson("Absent"), std::nullopt);
  EXPECT_FALSE(log->Contains(LogType::Error, ""));
}

TEST_F(SaveStoreTest, ABatchReachesTheFileWholeOrNotAtAll) {
  SaveStore store(folder.Path(), "GameSave");
  auto saveAll = [&](int value) {
    for (const char* key : {"A", "B", "C"}) store.Save(key, value);
  };
  // A new reader on each call sees only committed data. Its fallback 0 is never saved, so a
  // missing key would show.
  auto values = [&] {
    SaveStore reader(folder.Path());
    return std::vector<int>{reader.Load("A", 0), reader.Load("B", 0), reader.Load("C", 0)};
  };
  saveAll(1);

  // The exception leaves the scope before any Commit, so the batch is undone while the stack
  // unwinds and all three keys keep 1.
  EXPECT_THROW(
      {
        SaveBatch batch(store);
        saveAll(2);
        throw std::runtime_error("boom");
      },
      std::runtime_error);
  EXPECT_EQ(values(), (std::vector<int>{1, 1, 1}));
  EXPECT_TRUE(log->Contains(LogType::Error, "整批保存已回滚: 本批 3 个键都未写入"));

  {  // an inner batch left by an exception spoils the outer one, even when the outer goes on
    SaveBatch outer(store);
    store.Save("A", 3);
    try {
      SaveBatch inner(store);
      store.Save("B", 3);
      throw std::runtime_error("inner");
    } catch (const std::runtime_error&) {
    }
    store.Save("C", 3);
    // A was saved before the inner batch and C after its exception was caught, yet both are lost
    // with B.
    EXPECT_FALSE(outer.Commit());
  }
  EXPECT_EQ(values(), (std::vector<int>{1, 1, 1}));

  {
    SaveBatch batch(store);
    saveAll(4);
    EXPECT_EQ(values(), (std::vector<int>{1, 1, 1}));  // nothing visible before the commit
    EXPECT_TRUE(batch.Commit());
  }
  EXPECT_EQ(values(), (std::vector<int>{4, 4, 4}));
  store.Save("A", 5);  // back to one transaction per save
  EXPECT_EQ(values(), (std::vector<int>{5, 4, 4}));
}

TEST_F(SaveStoreTest, AFailedWriteIsLoggedAndLaterSavesStillRun) {
  SaveStore store(folder.Path(), "GameSave");
  store.Save("Player.Day", 1);
  store.Save("Player.Money", 1);
  // Held by pointer so that this connection can be closed before the last reader opens.
  auto other = std::make_unique<RawDatabase>(store.FilePath());

  other->Exec("BEGIN EXCLUSIVE");  // root ignores file modes; a lock stops anyone
  EXPECT_NO_THROW(store.Save("Player.Day", 2));
  EXPECT_TRUE(log->Contains(LogType::Error, "[GameSave] 保存失败 key=Player.Day: database is locked"));
  other->Exec("COMMIT");
  store.Save("Player.Money", 2);

  // In a batch the first failure loses the whole batch, also when only the commit fails.
  for (const char* lock : {"BEGIN EXCLUSIVE", "BEGIN; SELECT count(*) FROM kv"}) {
    SCOPED_TRACE(lock);
    // Without this the messages of the first round would satisfy the checks of the second.
    log->Clear();
    other->Exec(lock);
    {
      SaveBatch batch(store);
      store.Save("Player.Day", 3);
      store.Save("Player.Money", 3);
      EXPECT_FALSE(batch.Commit());
    }
    other->Exec("COMMIT");
    EXPECT_TRUE(log->Contains(LogType::Error, "database is locked"));
    EXPECT_TRUE(log->Contains(LogType::Error, "本批 2 个键都未写入"));
  }
  store.Save("Player.Day", 4);

  other.reset();
  SaveStore reader(folder.Path());
  EXPECT_EQ(reader.Load("Player.Day", 0), 4);
  // Still the 2 saved between the locks, since both batches that carried 3 were lost.
  EXPECT_EQ(reader.Load("Player.Money", 0), 2);
}

}  // namespace
