// The save values' text form: stored values that are not exactly their member's type take the
// bad-value path (the file copied aside once, an error naming the key and the place, the default
// used), and what the writer puts down reads back exactly and in the library's own text rules.
#include "engine/save/SaveFormat.h"

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/OrderedMap.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "engine/save/SaveStore.h"
#include "tests/engine/save/RawDatabase.h"
#include "tests/engine/save/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::LogType;
using engine::OrderedMap;
using engine::SaveStore;

struct Slot {
  int id = 0;
  int count = 0;
  bool operator==(const Slot&) const = default;
};
// The order of the fields here is the order in which they are written: id, then count.
constexpr auto SaveFields(engine::SaveTag<Slot>) {
  return engine::SaveRecord{engine::SaveField{"id", &Slot::id}, engine::SaveField{"count", &Slot::count}};
}

// Brings together the shapes a record can hold: a text, a list of shared records, an ordered map
// and an optional.
struct Bag {
  std::string name;
  std::vector<std::shared_ptr<Slot>> slots;
  OrderedMap<int, double> weights;
  std::optional<bool> open;
  // Slots are compared by content, because comparing the shared pointers would compare addresses
  // and a loaded bag has new Slot objects. The sizes are compared first, which keeps the index
  // inside both lists. No slot may be null, as each one is dereferenced.
  bool operator==(const Bag& o) const {
    if (name != o.name || weights != o.weights || open != o.open || slots.size() != o.slots.size()) return false;
    for (std::size_t i = 0; i < slots.size(); ++i)
      if (*slots[i] != *o.slots[i]) return false;
    return true;
  }
};
constexpr auto SaveFields(engine::SaveTag<Bag>) {
  return engine::SaveRecord{engine::SaveField{"name", &Bag::name}, engine::SaveField{"slots", &Bag::slots},
                            engine::SaveField{"weights", &Bag::weights}, engine::SaveField{"open", &Bag::open}};
}

// Gives the writer's text for a value without going through a store.
template <class T>
std::string TextOf(const T& value) {
  engine::SaveWriter writer;
  engine::SaveFormat<T>::Write(writer, value);
  return writer.Text();
}

std::size_t CopiesIn(const fs::path& folder) {
  std::size_t n = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    n += entry.path().filename().string().find(".bad-") != std::string::npos;
  return n;
}

class SaveFormatTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::AddSink(log); }
  void TearDown() override { engine::Log::RemoveSink(log); }

  // A save file holding `text` under each of `keys` (and a good key beside them), opened by a new
  // store.
  std::unique_ptr<SaveStore> StoreHolding(const std::string& text, std::vector<std::string> keys = {"Key"}) {
    // The fixture keeps the folder, so it stays on disk while the returned store is in use and a
    // test can count the copies in it through folders.back().
    auto folder = std::make_unique<TempFolder>();
    fs::path path = folder->Path();
    folders.push_back(std::move(folder));
    // This temporary store creates the file and its table, which Put needs, and is gone at the end
    // of the statement, before the raw connection opens.
    SaveStore(path).Save("Good", 5);
    RawDatabase raw(path / SaveStore::kFileName);
    for (const auto& key : keys) raw.Put(key, text);
    // The name given here is the one the error check looks for in brackets, "[GameSave]".
    return std::make_unique<SaveStore>(path, "GameSave");
  }

  std::vector<std::unique_ptr<TempFolder>> folders;
  std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
};

TEST_F(SaveFormatTest, AStoredValueThatIsNotExactlyItsTypeIsCopiedAsideAndDefaulted) {
  // For each stored text: whether an int, a double, a float and a bool member take it.
  struct Case {
    const char* text;
    bool asInt, asDouble, asFloat, asBool;
  };
  const Case cases[] = {
      {"1e999", false, false, false, false},  // beyond a double: the library's own error
      {"-1e400", false, false, false, false},
      {"1e300", false, true, false, false},
      {"9999999999", false, true, true, false},
      {"-2147483649", false, true, true, false},
      {"2.7", false, true, true, false},
      {"true", false, false, false, true},
      {"false", false, false, false, true},
      {"\"12\"", false, false, false, false},
      {"null", false, false, false, false},
      {"[1]", false, false, false, false},
      {"-2147483648", true, true, true, false},
      {"2.0", true, true, true, false},
      {"3e2", true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    log->Clear();
    auto store = StoreHolding(c.text, {"Int", "Double", "Float", "Bool"});
    // The fallback's type decides which type Load reads. An error naming the key must appear
    // exactly when the text is refused; the log is cleared once per text, so the key tells the
    // four reads apart.
    auto check = [&](const char* key, auto fallback, bool takes) {
      auto value = store->Load(key, fallback);
      bool reported = log->Contains(LogType::Error, std::string("[GameSave] 读取失败 key=") + key);
      EXPECT_EQ(reported, !takes) << key;
      using T = decltype(fallback);
      T expected = fallback;
      if (takes) {
        // The expected value comes from the library's own parse, converted to T: 3e2 has to load
        // as the int 300, and 9999999999 as the nearest float. The conversion runs only for texts
        // marked as taken, so it never leaves the range of an int.
        nlohmann::json stored = nlohmann::json::parse(c.text);
        if constexpr (std::is_same_v<T, bool>)
          expected = stored.get<bool>();
        else
          expected = static_cast<T>(stored.get<double>());
      }
      EXPECT_EQ(value, expected) << key;
    };
    // No stored number equals -7 or -7.5, so a default can't pass for a value that was read. A
    // stored false does equal the Bool fallback, and there the error check makes the difference.
    check("Int", -7, c.asInt);
    check("Double", -7.5, c.asDouble);
    check("Float", -7.5f, c.asFloat);
    check("Bool", false, c.asBool);
    EXPECT_EQ(store->Load("Good", 0), 5);  // nothing else of the file is lost
    // The file is copied aside once, at the first value that is not its type.
    EXPECT_EQ(CopiesIn(folders.back()->Path()), c.asInt && c.asDouble && c.asFloat && c.asBool ? 0u : 1u);
  }
  // Text and number don't convert into each other in this direction either: a quoted "12" loads as
  // a string, a bare 12 gives the default.
  EXPECT_EQ(StoreHolding("\"12\"")->Load<std::string>("Key", ""), "12");
  EXPECT_EQ(StoreHolding("12")->Load<std::string>("Key", "默认"), "默认");
}

TEST_F(SaveFormatTest, MembersInsideRecordsListsAndMapsAreReadJustAsStrictly) {
  const Bag good{"背包", {std::make_shared<Slot>(Slot{1, 2})}, {{3, 0.5}}, std::nullopt};
  // The writer's own text must load without an error first, so that the refusals below come from
  // what each text gets wrong.
  EXPECT_EQ(StoreHolding(TextOf(good))->Load("Key", Bag{}), good);
  EXPECT_FALSE(log->Contains(LogType::Error, ""));

  struct Case {
    const char* text;
    const char* place;  // as the error names it
  };
  // The place is a path from the key down, with indexes from 0. A map is stored as a list of
  // pairs, so weights[1][1] is the value of the second pair and weights[0][0] the key of the
  // first.
  const Case cases[] = {
      {R"({"name":"b","slots":[{"id":1,"count":2},{"id":1,"count":2.5}],"weights":[],"open":null})",
       "key=Key: slots[1].count: 应为 -2147483648 到 2147483647 的整数, 存的是 2.5"},
      {R"({"name":"b","slots":[{"id":1,"count":true}],"weights":[],"open":null})", "key=Key: slots[0].count"},
      {R"({"name":"b","slots":[{"id":1}],"weights":[],"open":null})", "key=Key: slots[0]: 缺少成员 count"},
      {R"({"name":"b","slots":[null],"weights":[],"open":null})", "key=Key: slots[0]: 应为一项"},
      {R"({"name":"b","slots":[],"weights":[[3,1e300],[4,"x"]],"open":null})", "key=Key: weights[1][1]: 应为有限的数"},
      {R"({"name":"b","slots":[],"weights":[[9999999999,1]],"open":null})", "key=Key: weights[0][0]"},
      {R"({"name":"b","slots":[],"weights":[[3,1],[3,2]],"open":null})", "key=Key: weights[1]: 应为每个键只出现一次"},
      {R"({"name":"b","slots":[],"weights":[[3]],"open":null})", "key=Key: weights[0]: 应为 2 项的列表"},
      {R"({"name":"b","slots":[],"weights":[],"open":1})", "key=Key: open: 应为 true 或 false"},
      {R"({"name":7,"slots":[],"weights":[],"open":null})", "key=Key: name: 应为文字"},
      {R"([1,2])", "key=Key: 应为记录"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    log->Clear();
    auto store = StoreHolding(c.text);
    // The fallback is a filled bag, so a half-read record would show. In the first text the name
    // "b" and slots[0] are fine and only slots[1].count is wrong, yet the whole default must come
    // back.
    EXPECT_EQ(store->Load("Key", good), good);
    EXPECT_TRUE(log->Contains(LogType::Error, c.place));
    EXPECT_EQ(store->Load("Good", 0), 5);
    EXPECT_EQ(CopiesIn(folders.back()->Path()), 1u);
  }
}

TEST_F(SaveFormatTest, NumbersComeBackExactly) {
  // These include the smallest positive double, fractions that need many digits (0.05 * 3 is not
  // quite 0.15) and whole numbers, both small and large.
  const double doubles[] = {0.1, -2.25, 1e300, -1e-300, 5e-324, 1.0 / 3, 30.0, 0.05 * 3, 1e21, 123456789.0};
  for (double d : doubles) {
    std::string text = TextOf(d);
    SCOPED_TRACE(text);
    double back = 0;
    engine::SaveFormat<double>::Read(nlohmann::json::parse(text), back);
    // Compared for equality, not nearness: the text must carry enough digits to restore the same
    // double.
    EXPECT_EQ(back, d);
    EXPECT_EQ(nlohmann::json::parse(text).is_number_float(), true);  // a whole double stays a double
  }
  EXPECT_EQ(TextOf(30.0), "30.0");
  // A float is written with a float's digits; widened to double first, it would come out as
  // 0.10000000149011612.
  EXPECT_EQ(TextOf(0.1f), "0.1");
  EXPECT_EQ(TextOf(std::numeric_limits<double>::quiet_NaN()), "null");  // as the library writes it
  EXPECT_EQ(TextOf(INT_MIN), "-2147483648");
  EXPECT_EQ(TextOf(std::vector<bool>{true, false}), "[true,false]");
}

TEST_F(SaveFormatTest, TextsAreEscapedAndBadUtf8IsReplacedAsTheLibraryReplacesIt) {
  const std::string texts[] = {
      "",  "星云的\"笔记\"\n第二行", "a\\b\t\x01\x1f\x7f/", "ab\xff", "\xe6\x98",  // cut off in the middle
      "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe6\x98\x9f\xe6x", "\xf0\x9f\x98\x80 ok", "x\x80\x80y",
  };
  for (const std::string& s : texts) {
    // The trace label is dumped as pure ASCII, so a failing text with broken bytes can still be
    // printed.
    SCOPED_TRACE(nlohmann::json(s).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace));
    engine::SaveWriter writer;
    // Text with an argument writes a string value; Text without one returns what has been written
    // so far.
    writer.Text(s);
    EXPECT_EQ(writer.Text(), nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    // The library's default dump throws on invalid UTF-8, which decides whether this text needs a
    // replacement. Replaced() must report just that, and stay false for texts that merely need
    // escaping.
    bool valid = true;
    try {
      (void)nlohmann::json(s).dump();
    } catch (const nlohmann::json::type_error&) {
      valid = false;
    }
    EXPECT_EQ(writer.Replaced(), !valid);
  }
}

TEST_F(SaveFormatTest, RecordsAreWrittenMemberByMemberInTheirOrderAndOldTextsStillRead) {
  // Key 9 goes in before key 2, so a map that sorted its keys would give a different text. The 30
  // is written as 30.0 because the weights are doubles.
  const Bag bag{"袋", {std::make_shared<Slot>(Slot{7, -1})}, {{9, 1.5}, {2, 30}}, true};
  EXPECT_EQ(TextOf(bag), R"({"name":"袋","slots":[{"id":7,"count":-1}],"weights":[[9,1.5],[2,30.0]],"open":true})");
  // The document form of the same value, as files were written before: members sorted by name.
  const char* old = R"({"name":"袋","open":true,"slots":[{"count":-1,"id":7}],"weights":[[9,1.5],[2,30]]})";
  Bag back;
  // Members are found by name, so count may stand before id, and the whole number 30 is accepted
  // for a double.
  engine::SaveFormat<Bag>::Read(nlohmann::json::parse(old), back);
  EXPECT_EQ(back, bag);
  EXPECT_EQ(back.weights.EntryAt(0).first, 9);  // the map's order
}

}  // namespace
