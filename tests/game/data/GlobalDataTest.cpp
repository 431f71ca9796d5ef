/*
 * Checks that the quality frame pictures are preloaded into static tables, and that some lookup
 * tables keep their order. The fixture builds a temporary content folder with a single picture, so
 * one preload meets both a file that exists and files that don't. The sprite tables outlive a test
 * and are therefore cleared before and after it.
 */
#include "game/data/GlobalData.h"

#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"

namespace {

using Data::GlobalData;

// A content folder with one frame picture: quality 3.
class GlobalDataPreLoad : public ::testing::Test {
 protected:
  // The process id keeps test processes that run at the same time out of each other's folder.
  // Overwriting lets the copy succeed over a leftover folder.
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("globaldata-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "UI/Quality");
    std::filesystem::copy_file(std::filesystem::path(TEST_FIXTURES_DIR) / "content/UI/Dot.png",
                               dir_ / "UI/Quality/3.png", std::filesystem::copy_options::overwrite_existing);
    Clear();
  }
  void TearDown() override {
    Clear();
    std::filesystem::remove_all(dir_);
  }
  static void Clear() {
    GlobalData::QualitySprite.Clear();
    GlobalData::BuffQualitySprite.Clear();
    GlobalData::TalentQualitySprite.Clear();
  }
  std::filesystem::path dir_;
};

// A missing picture is kept as an empty stand-in under its path, which draws as the placeholder naming it.
TEST_F(GlobalDataPreLoad, FillsEveryFrameKeyAndKeepsMissingPicturesAsStandInsNamingThem) {
  // PreLoad takes no folder, so the assets for the test folder are set up first and live through
  // both calls.
  engine::Assets assets(dir_);
  GlobalData::PreLoad();
  ASSERT_EQ(GlobalData::QualitySprite.Size(), 6u);
  ASSERT_EQ(GlobalData::BuffQualitySprite.Size(), 5u);
  ASSERT_EQ(GlobalData::TalentQualitySprite.Size(), 4u);
  ASSERT_NE(GlobalData::QualitySprite.At(3), nullptr);
  EXPECT_EQ(GlobalData::QualitySprite.At(3)->path, "UI/Quality/3");
  EXPECT_FALSE(GlobalData::QualitySprite.At(3)->pixels.empty());
  for (int q : {1, 2, 4, 5, 6}) {
    ASSERT_NE(GlobalData::QualitySprite.At(q), nullptr) << q;
    EXPECT_EQ(GlobalData::QualitySprite.At(q)->path, "UI/Quality/" + std::to_string(q));
    EXPECT_TRUE(GlobalData::QualitySprite.At(q)->pixels.empty()) << q;
  }
  // "UI/Quality/buff/3" is another picture
  EXPECT_TRUE(GlobalData::BuffQualitySprite.At(3)->pixels.empty());

  auto first = GlobalData::QualitySprite.At(3);
  // A second preload must neither add keys nor replace a picture: key 3 still gives the same
  // object.
  GlobalData::PreLoad();
  EXPECT_EQ(GlobalData::QualitySprite.Size(), 6u);
  EXPECT_EQ(GlobalData::QualitySprite.At(3), first);
}

// Reordering an entry would break callers without a compile error. The equipment order isn't
// numeric: slot 0 is 11 and slot 1 is 10.
TEST(GlobalData, TablesThatCallersIndexByPosition) {
  EXPECT_EQ(GlobalData::Layer.At(0), "零");
  EXPECT_EQ(GlobalData::EquipIndexType, (std::vector<int>{11, 10, 12, 13}));  // slot 0 is the helmet
  EXPECT_EQ(GlobalData::TownList.EntryAt(0).first, "Residential");
  EXPECT_EQ(GlobalData::TownList.EntryAt(5).first, "ConditionEvt");
}

}  // namespace
