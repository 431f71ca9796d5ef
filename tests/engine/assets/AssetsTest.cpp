/*
 * Checks how addresses become texts and sprites, first on prepared content and then on files made
 * awkward on purpose. LoadText has three outcomes: the text, an empty result when there is no such
 * asset, or an AssetError when something is there but cannot serve as one. The HostileFiles
 * fixture turns each outcome into a string, so that a table of cases can compare them alike.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "tests/engine/save/TempFolder.h"

namespace {

const std::string kContent = std::string(TEST_FIXTURES_DIR) + "/content";

TEST(Assets, TextsByAddressWithoutTheByteOrderMark) {
  engine::Assets assets(kContent);
  // The address works with or without its extension.
  EXPECT_EQ(assets.LoadText("JsonL2/Sample"), "[{\"ID\":1}]");
  EXPECT_EQ(assets.LoadText("JsonL2/Sample.json"), "[{\"ID\":1}]");
  EXPECT_FALSE(assets.LoadText("JsonL2/Missing"));
  EXPECT_FALSE(assets.LoadText(""));
  // Addresses come from tables: none may reach outside the content folder.
  EXPECT_FALSE(assets.LoadText("/etc/hostname"));
  EXPECT_FALSE(assets.LoadText("../../CMakeLists.txt"));
}

TEST(Assets, SpritesArePicturesOrNoSprite) {
  auto sink = std::make_shared<engine::CaptureSink>();
  engine::Log::AddSink(sink);
  engine::Assets assets(kContent);
  auto dot = assets.LoadSprite("UI/Dot");
  ASSERT_TRUE(dot);
  EXPECT_EQ(dot->width, 2);
  EXPECT_EQ(dot->height, 1);
  EXPECT_EQ(dot->pixels[0], 0xff);  // red first pixel
  // Four bytes per pixel: index 5 is 1 * 4 + 1, the second pixel's green.
  EXPECT_EQ(dot->pixels[5], 0xff);  // green second pixel
  // Compares pointers, not pictures: the second load must return the same object.
  EXPECT_EQ(assets.LoadSprite("UI/Dot"), dot);  // cached
  EXPECT_EQ(assets.LoadSprite("UI/Quality/9"), nullptr);
  // Gives null just as a missing picture does; the difference is the warning that names the file.
  EXPECT_EQ(assets.LoadSprite("UI/Broken"), nullptr);
  engine::Log::RemoveSink(sink);
  EXPECT_TRUE(sink->Contains(engine::LogType::Warning, "Broken.png"));
}

// What sits at a table's path decides what LoadText says: the text, nothing (no such asset), or
// an AssetError naming the file and what it is.
void Write(const std::filesystem::path& file, const std::string& text) {
  // Makes the parent folders first, because opening a stream does not create them. The unnamed
  // stream closes at the end of its statement, so the file is complete when the caller goes on.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

class HostileFiles : public ::testing::Test {
 protected:
  // The "text: " prefix keeps a file's content from being mistaken for an error. Exceptions of
  // other types are not caught and fail the test.
  std::string ErrorOf(const std::string& address) {
    try {
      auto text = assets.LoadText(address);
      return text ? "text: " + *text : "nothing";
    } catch (const engine::AssetError& e) {
      return e.what();
    }
  }
  // Has to stay above `assets`: members are built in this order, and `assets` takes its path from
  // the folder.
  TempFolder folder;
  engine::Assets assets{folder.Path()};
};

TEST_F(HostileFiles, EachIsReportedAsWhatItIs) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::string said;
  };
  const Case cases[] = {
      {"a folder", [](const fs::path& p) { fs::create_directories(p / "Json/day.json"); },
       "Json/day.json: a folder, not a file"},
      {"a loop of links",
       [](const fs::path& p) {
         fs::create_directories(p / "Json");
         // Relative link targets are resolved from the link's own folder, so day.json leads to
         // b.json beside it and that one leads back.
         fs::create_symlink("b.json", p / "Json/day.json");
         fs::create_symlink("day.json", p / "Json/b.json");
       },
       "Json/day.json: a loop of links, not a file"},
      {"a link to nothing",
       [](const fs::path& p) {
         fs::create_directories(p / "Json");
         fs::create_symlink("gone.json", p / "Json/day.json");
       },
       "Json/day.json: a link to nothing"},
      {"a pipe (reading it would wait for ever)",
       [](const fs::path& p) {
         fs::create_directories(p / "Json");
         // Mode 0600 lets the owner read the pipe, so its kind, not its permissions, must be the
         // reason for refusal. The assertion leaves only this lambda; the case is still compared
         // afterwards.
         ASSERT_EQ(::mkfifo((p / "Json/day.json").c_str(), 0600), 0);
       },
       "Json/day.json: not a plain file (a device, a pipe or a socket)"},
      {"a file without extension beside the .json file",
       [](const fs::path& p) {
         // Both files could answer to the same address, and the error names both instead of
         // silently picking one.
         Write(p / "Json/day.json", "[]");
         Write(p / "Json/day", "[1]");
       },
       "Json/day.json and Json/day are both there: the address Json/day reads Json/day.json only, so rename or "
       "remove Json/day"},
      {"a folder without extension beside the .json file is no twin",
       [](const fs::path& p) {
         Write(p / "Json/day.json", "[]");
         fs::create_directories(p / "Json/day");
       },
       "text: []"},
      {"a file without extension alone is read as named", [](const fs::path& p) { Write(p / "Json/day", "[2]"); },
       "text: [2]"},
      {"a link inside the folder is read", [](const fs::path& p) {
         Write(p / "Json/real.json", "[3]");
         fs::create_symlink("real.json", p / "Json/day.json");
       },
       "text: [3]"},
  };
  for (const Case& c : cases) {
    // All cases use one address and one Assets object, so the folder is emptied each time and
    // every answer has to come from what is on disk now.
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directories(folder.Path());
    c.make(folder.Path());
    EXPECT_EQ(ErrorOf("Json/day"), c.said) << c.what;
  }
}

TEST_F(HostileFiles, AFileThatMayNotBeReadSaysSo) {
  if (::geteuid() == 0) GTEST_SKIP() << "running as root, which reads a file of mode 000";
  Write(folder.Path() / "Json/day.json", "[]");
  // Takes away all permissions on the file but leaves the folder as it was, so the file is still
  // found and only reading it fails.
  std::filesystem::permissions(folder.Path() / "Json/day.json", std::filesystem::perms::none);
  EXPECT_EQ(ErrorOf("Json/day"), "Json/day.json: cannot be read (Permission denied)");
}

TEST_F(HostileFiles, ALinkOutOfTheFolderIsNoAsset) {
  // A second temporary folder, so the link has a real, readable target that lies outside the
  // content.
  TempFolder outside;
  std::ofstream(outside.Path() / "secret.json") << "[]";
  std::filesystem::create_symlink(outside.Path() / "secret.json", folder.Path() / "day.json");
  // The answer is the same as for an address that does not exist, not an AssetError as for a link
  // to nothing.
  EXPECT_EQ(ErrorOf("day"), "nothing");
}

}  // namespace
