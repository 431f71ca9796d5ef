// A key whose text has not changed since the last save that reached the file is not written
// again, and the store never believes a key written that the file does not hold: not after a
// batch that was rolled back, nor after the file was copied aside or started afresh.
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/save/SaveBatch.h"
#include "engine/save/SaveStore.h"
#include "tests/engine/save/RawDatabase.h"
#include "tests/engine/save/TempFolder.h"

namespace {

using engine::LogType;
using engine::SaveBatch;
using engine::SaveStore;

class SaveStoreSkipTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::AddSink(log); }
  void TearDown() override { engine::Log::RemoveSink(log); }

  // What another connection finds in the file.
  std::vector<int> Values(const std::vector<std::string>& keys) {
    SaveStore reader(folder.Path());
    std::vector<int> values;
    for (const auto& key : keys) values.push_back(reader.Load(key, -1));
    return values;
  }
  // Marks keys behind the store's back, so a later read shows which keys the store wrote again.
  void Mark(const std::vector<std::string>& keys) {
    RawDatabase raw(store.FilePath());
    for (const auto& key : keys) raw.Put(key, "100");
  }

  TempFolder folder;
  SaveStore store{folder.Path(), "GameSave"};
  std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
};

TEST_F(SaveStoreSkipTest, OnlyKeysWhoseTextChangedAreWritten) {
  store.Save("A", 1);
  store.Save("B", 1);
  Mark({"A", "B"});
  store.Save("A", 1);
  store.Save("B", 2);
  EXPECT_EQ(Values({"A", "B"}), (std::vector<int>{100, 2}));

  {  // in a batch: against the batch's own earlier save of the key first
    SaveBatch batch(store);
    store.Save("A", 1);  // unchanged
    store.Save("B", 3);
    store.Save("B", 2);  // back to the text before the batch, but the batch wrote 3
    EXPECT_TRUE(batch.Commit());
  }
  EXPECT_EQ(Values({"A", "B"}), (std::vector<int>{100, 2}));
  store.Save("B", 2);  // what the committed batch left
  EXPECT_EQ(Values({"B"}), (std::vector<int>{2}));
}

TEST_F(SaveStoreSkipTest, WhatARolledBackBatchWroteIsWrittenAgain) {
  store.Save("A", 1);
  store.Save("B", 1);
  EXPECT_THROW(
      {
        SaveBatch batch(store);
        store.Save("A", 2);
        store.Save("B", 2);
        throw std::runtime_error("boom");
      },
      std::runtime_error);
  store.Save("A", 2);
  EXPECT_EQ(Values({"A", "B"}), (std::vector<int>{2, 1}));

  {  // the commit itself fails: another reader holds the file
    RawDatabase other(store.FilePath());
    other.Exec("BEGIN; SELECT count(*) FROM kv");
    SaveBatch batch(store);
    store.Save("B", 3);
    EXPECT_FALSE(batch.Commit());
    other.Exec("COMMIT");
  }
  store.Save("B", 3);
  EXPECT_EQ(Values({"A", "B"}), (std::vector<int>{2, 3}));
}

TEST_F(SaveStoreSkipTest, AfterTheFileIsCopiedAsideEveryKeyIsWrittenAgain) {
  store.Save("A", 1);
  store.Save("B", 2);
  RawDatabase(store.FilePath()).Put("Bad", "[1,");
  Mark({"A"});
  EXPECT_EQ(store.Load("Bad", 0), 0);  // copied aside, the file stays
  store.Save("A", 1);
  EXPECT_EQ(Values({"A", "B"}), (std::vector<int>{1, 2}));

  std::ofstream(store.FilePath(), std::ios::binary | std::ios::trunc) << std::string(4096, 'g');
  EXPECT_EQ(store.Load("A", 0), 0);  // no database any more: copied aside, a fresh file next
  EXPECT_TRUE(log->Contains(LogType::Error, "存档文件无法读取"));
  store.Save("A", 1);
  store.Save("B", 2);
  EXPECT_EQ(Values({"A", "B"}), (std::vector<int>{1, 2}));
}

}  // namespace
