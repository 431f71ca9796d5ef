#include <iconv.h>
#include <unistd.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "game/data/ExcelReader.h"
#include "game/data/ExcelRecordClass.h"
#include "game/data/TableError.h"

namespace {

// Cells hold the member's name, not its number: 武器 in a Kind cell is read as CsvTestKind::武器,
// while 盾 is no member and ends the load.
#define CSV_TEST_KIND(X) X(武器, 1) X(消耗品, 2)
GAME_NAMED_ENUM(CsvTestKind, CSV_TEST_KIND)

struct CsvItem {
  std::string 名字;
  std::int32_t Id = 0;
  std::vector<std::int32_t> Parts;
  CsvTestKind Kind{};
  bool Ok = false;
  std::int64_t Big = 0;
  std::vector<std::string> Tags;
  float Weight = 0;
  // The items.csv fixture has no column for Rates, which shows that a registered property without
  // a column keeps its default.
  std::vector<float> Rates;
  std::vector<std::int64_t> Longs;
  // The default is 3 so that a test can tell an untouched field from one set to the cell's 2.5.
  double Odd = 3;  // no conversion for double
};

using Data::ExcelReader;
using Data::ExcelRecordClass;

class ExcelLoadTable : public ::testing::Test {
 protected:
  // Runs once, before the first test. LoadTable finds the class by the text "CsvItem" and matches
  // column names to the property texts given here, so both must agree with the CSV headers in the
  // tests.
  static void SetUpTestSuite() {
    ExcelRecordClass::Register(ExcelRecordClass::Of<CsvItem>("CsvItem")
                                   .Property("名字", &CsvItem::名字)
                                   .Property("Id", &CsvItem::Id)
                                   .Property("Parts", &CsvItem::Parts)
                                   .Property("Kind", &CsvItem::Kind)
                                   .Property("Ok", &CsvItem::Ok)
                                   .Property("Big", &CsvItem::Big)
                                   .Property("Tags", &CsvItem::Tags)
                                   .Property("Weight", &CsvItem::Weight)
                                   .Property("Rates", &CsvItem::Rates)
                                   .Property("Longs", &CsvItem::Longs)
                                   .Property("Odd", &CsvItem::Odd));
  }
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folder; within
    // one process the tests run in turn and share the name.
    dir_ = std::filesystem::temp_directory_path() / ("excelreader-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "csv");
    // Overwriting lets the copy succeed when an aborted run with the same process id left its
    // folder behind.
    std::filesystem::copy_file(std::filesystem::path(TEST_FIXTURES_DIR) / "csv/items.csv", dir_ / "csv/items.csv",
                               std::filesystem::copy_options::overwrite_existing);
    // LoadTable gets only a name relative to the content folder, so the Assets over dir_ is made
    // before any test loads.
    assets_ = std::make_unique<engine::Assets>(dir_);
    engine::Log::AddSink(sink_);
  }
  // Undoes SetUp in reverse: the sink leaves the log, the Assets object goes, and the folder it
  // was made over is deleted last.
  void TearDown() override {
    engine::Log::RemoveSink(sink_);
    assets_.reset();
    std::filesystem::remove_all(dir_);
  }
  void Write(const std::string& name, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before a
    // load opens the file. Binary mode keeps the CR, LF and GB18030 bytes as given.
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  // Loads bytes written as t.csv into CsvItem records.
  std::optional<std::map<std::int32_t, std::any>> LoadRaw(const std::string& bytes) {
    // Opening the file for output empties it, so cases run in a loop never see the text of the
    // case before.
    Write("t.csv", bytes);
    return ExcelReader::LoadTable("t.csv", "CsvItem");
  }
  // The same for text written in GB18030, as the spreadsheet exports it.
  std::optional<std::map<std::int32_t, std::any>> Load(const std::string& utf8) { return LoadRaw(ToGb18030(utf8)); }

  // Twice the input size is enough room: one ASCII byte stays one byte, and a UTF-8 character of
  // two to four bytes takes at most four in GB18030. For "x,7" the buffer has 10 bytes, iconv
  // leaves toLeft at 7, and the result is cut to 3.
  static std::string ToGb18030(const std::string& utf8) {
    iconv_t cd = iconv_open("GB18030", "UTF-8");
    std::string out(utf8.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* to = out.data();
    std::size_t toLeft = out.size();
    EXPECT_NE(iconv(cd, &in, &inLeft, &to, &toLeft), static_cast<std::size_t>(-1));
    iconv_close(cd);
    out.resize(out.size() - toLeft);
    return out;
  }
  // Throws if the key is absent or the record is not a CsvItem. The reference points into the map,
  // so the map must outlive it.
  static const CsvItem& At(const std::map<std::int32_t, std::any>& records, std::int32_t key) {
    return std::any_cast<const CsvItem&>(records.at(key));
  }

  std::filesystem::path dir_;
  std::unique_ptr<engine::Assets> assets_;
  std::shared_ptr<engine::CaptureSink> sink_ = std::make_shared<engine::CaptureSink>();
};

TEST_F(ExcelLoadTable, ReadsAGb18030ExportIntoRecords) {
  auto records = ExcelReader::LoadTable("csv/items.csv", "CsvItem");
  ASSERT_TRUE(records);
  ASSERT_EQ(records->size(), 2u);
  const CsvItem& sword = At(*records, 1001);
  EXPECT_EQ(sword.名字, "铁剑");
  EXPECT_EQ(sword.Parts, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(sword.Kind, CsvTestKind::武器);
  EXPECT_TRUE(sword.Ok);
  // Nine thousand million does not fit in 32 bits, so this fails if Big is read as an int.
  EXPECT_EQ(sword.Big, 9'000'000'000);
  // The comma inside the first tag belongs to the cell and does not split it, so this row also
  // covers quoting.
  EXPECT_EQ(sword.Tags, (std::vector<std::string>{"锋利,沉重", "旧"}));
  EXPECT_FLOAT_EQ(sword.Weight, 1.5f);
  const CsvItem& potion = At(*records, 1002);  // after an empty line
  EXPECT_EQ(potion.名字, "药水 \"小\"");
  EXPECT_EQ(potion.Kind, CsvTestKind::消耗品);
  EXPECT_FALSE(potion.Ok);
  // An empty cell gives a text list one empty element, whereas an empty cell in an integer list is
  // an error.
  EXPECT_EQ(potion.Tags, std::vector<std::string>{""});
  EXPECT_TRUE(potion.Rates.empty());  // no such column: left as made
}

struct GoodCase {
  const char* name;
  std::string bytes;
  // Expected keys in ascending order, because the std::map is walked by key and not in file order.
  std::vector<std::int32_t> keys;
};

TEST_F(ExcelLoadTable, KeepsEveryRecordWhateverTheLayout) {
  const std::vector<GoodCase> cases = {
      {"two properties, one line", "caption\r\n名字,Id\r\nx,7\r\n", {7}},
      {"key column need not be a property", "caption\r\n名字,Key\r\nx,7\r\n", {7}},
      {"bare LF", "caption\n名字,Id\nx,7\ny,8\n", {7, 8}},
      {"bare CR", "caption\r名字,Id\rx,7\ry,8", {7, 8}},
      {"empty caption", "\r\n名字,Id\r\nx,7\r\n", {7}},
      {"lines after empty lines", "c\r\n名字,Id\r\n\r\n\r\nx,7\r\n\r\ny,8\r\nz,9\r\n", {7, 8, 9}},
      {"header only", "caption\r\n名字,Id\r\n", {}},
      {"caption only", "caption\r\n", {}},
      {"empty file", "", {}},
      {"unnamed extra columns are ignored", "c\r\n名字,Id,,备注\r\nx,7,,y,extra\r\n", {7}},
  };
  for (const auto& c : cases) {
    auto records = Load(c.bytes);
    // An empty map still counts as a success: the header-only and empty files must return a value
    // here, unlike a missing file.
    ASSERT_TRUE(records) << c.name;
    std::vector<std::int32_t> keys;
    for (const auto& [key, record] : *records) keys.push_back(key);
    EXPECT_EQ(keys, c.keys) << c.name;
  }
  auto marked = Load("\xEF\xBB\xBF" "名字\r\n名字,Id\r\n剑,7\r\n");  // GB18030 with its byte-order mark
  ASSERT_TRUE(marked);
  EXPECT_EQ(At(*marked, 7).名字, "剑");
}

struct BadCase {
  const char* name;
  std::string bytes;
  // The line in the file counted from 1, empty lines included, so the first data line is 3.
  std::size_t row;
  // The column's name, or its number from 1 as text where the error has no name to give.
  std::string column;
  // No value means the line has no such cell; an empty text means the cell is there and empty.
  std::optional<std::string> cell;
  std::string reasonPart;
};

TEST_F(ExcelLoadTable, BadDataEndsTheLoadNamingRowColumnAndCell) {
  // One column for each kind of conversion. A line may stop after its bad cell: "x,1x" has 2 cells
  // for 7 columns, yet the error is about Id and not about the missing ones.
  const std::string head = "caption\r\n名字,Id,Parts,Kind,Ok,Big,Weight\r\n";
  const std::vector<BadCase> cases = {
      {"key not a number", "c\r\n名字,Key\r\nx,abc\r\n", 3, "Key", "abc", "the key is not a 32-bit integer"},
      {"empty key", "c\r\n名字,Key\r\nx,\r\n", 3, "Key", "", "not a 32-bit integer"},
      {"no key cell", "c\r\n名字,Key\r\nx\r\n", 3, "Key", std::nullopt, "no key cell"},
      {"duplicate key", "c\r\n名字,Key\r\nx,5\r\ny,5\r\n", 4, "Key", "5", "already used on line 3"},
      {"int", head + "x,1x\r\n", 3, "Id", "1x", "not a 32-bit integer"},
      {"int out of range", head + "x,2147483648\r\n", 3, "Id", "2147483648", "not a 32-bit integer"},
      {"array part", head + "x,1,1|x|3\r\n", 3, "Parts", "1|x|3", "part \"x\" is not a 32-bit integer"},
      {"empty array", head + "x,1,\r\n", 3, "Parts", "", "part \"\" is not"},
      {"bool", head + "x,1,1,武器,yes,0,0\r\n", 3, "Ok", "yes", "not true or false"},
      {"64-bit", head + "x,1,1,武器,true,9223372036854775808,0\r\n", 3, "Big", "9223372036854775808", "not a 64-bit"},
      {"float", head + "x,1,1,武器,true,0,1e39\r\n", 3, "Weight", "1e39", "out of the float range"},
      {"enum", head + "x,1,1,盾,true,0,0\r\n", 3, "Kind", "盾", "not a member name"},
      {"short line", head + "x,1,1,武器\r\n", 3, "Ok", std::nullopt, "the line has 4 cells, the column is cell 5"},
      {"property named twice", "c\r\nId,名字,Id\r\n1,x,1\r\n", 2, "Id", "Id", "columns 1 and 3 both name"},
      {"no column names", "c\r\n\r\nx,7\r\n", 2, "1", std::nullopt, "line 3 holds data"},
      {"unclosed quote", "c\r\n名字,Id\r\n\"x,7\r\n", 3, "1", std::nullopt, "never closed"},
      {"not GB18030", "c\r\n名字,Id\r\nx,7\r\ny,\x81\x20\r\n", 4, "2", std::nullopt, "byte 0x81 at offset"},
      {"cut-off GB18030 code", "c\r\n名字,Id\r\nx,7\x81", 3, "2", std::nullopt, "byte 0x81"},
  };
  for (const auto& c : cases) {
    // These bytes are no valid UTF-8 either, so Load would already fail in its own conversion;
    // LoadRaw writes them unchanged.
    bool raw = c.reasonPart.starts_with("byte");  // bytes that are meant to be bad
    try {
      raw ? LoadRaw(c.bytes) : Load(c.bytes);
      // Does not end the test, so the remaining cases still run.
      ADD_FAILURE() << c.name << ": no error";
    } catch (const Data::TableError& e) {
      EXPECT_EQ(e.Place().asset, "t.csv") << c.name;
      EXPECT_EQ(e.Place().number, c.row) << c.name << ": " << e.what();
      EXPECT_EQ(e.Column(), c.column) << c.name << ": " << e.what();
      EXPECT_EQ(e.Cell(), c.cell) << c.name << ": " << e.what();
      EXPECT_NE(e.Reason().find(c.reasonPart), std::string::npos) << c.name << ": " << e.what();
    }
  }
}

TEST_F(ExcelLoadTable, NoClassOrNoFileYieldsNothingAndLogs) {
  // The class is missing here although the file exists; the second call has it the other way
  // round. Both give an empty optional and do not throw.
  EXPECT_FALSE(ExcelReader::LoadTable("csv/items.csv", "NoSuchRecord"));
  EXPECT_TRUE(sink_->Contains(engine::LogType::Error, "[ExcelReader] NoSuchRecord 类型不存在!"));
  EXPECT_FALSE(ExcelReader::LoadTable("csv/none.csv", "CsvItem"));
  EXPECT_TRUE(sink_->Contains(engine::LogType::Error, "[ExcelReader] csv/none.csv 表不存在!"));
}

TEST_F(ExcelLoadTable, APropertyOfAnUnknownTypeStaysUnsetAndWarns) {
  auto records = Load("c\r\n名字,Id,Odd\r\nx,7,2.5\r\n");
  ASSERT_TRUE(records);
  // The cell holds 2.5, but without a conversion the record is kept and the field stays at its
  // default.
  EXPECT_EQ(At(*records, 7).Odd, 3);
  EXPECT_TRUE(sink_->Contains(engine::LogType::Warning, "[ExcelReader] 尝试转换时发现未知的类型:double 基类:arithmetic"));
}

}  // namespace
