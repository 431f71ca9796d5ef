// The player's real full save, killed part-way by the system: the file must still load as one
// whole state, never half of one save and half of another.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/save/SaveStore.h"
#include "game/state/GameSave.h"
#include "game/state/GameSaveAbyss.h"
#include "game/state/GameSaveMaster.h"
#include "game/state/GameSavePlayer.h"
#include "tests/engine/save/TempFolder.h"
#include "tests/game/state/KillHarness.h"

namespace {

// One generation of the run's state: every key of the save differs from the last generation's.
void FillGeneration(int generation) {
  Data::GameSave::Player::Day = generation;
  Data::GameSave::Player::Energy = generation;
  Data::GameSave::Player::Ach.assign(2000, generation);  // big enough that a save takes a while
  Data::GameSave::Abyss::Level = generation;
  Data::GameSave::Abyss::MarkPush("深度", generation);
}

void SaveUntilKilled(const std::filesystem::path& folder, int first, const std::function<void()>& ready) {
  engine::SaveStore store(folder, Data::GameSave::Tag);
  Data::GameSave::UseStore(&store);
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (int generation = first; std::chrono::steady_clock::now() < giveUp; ++generation) {
    FillGeneration(generation);
    Data::GameSave::Master::SaveAll();  // with no loop running it completes at once
    if (generation == first) ready();
  }
}

TEST(KilledFullSave, TheFileLoadsEitherTheOldOrTheNewWholeState) {
  TempFolder folder;
  {
    engine::SaveStore store(folder.Path(), Data::GameSave::Tag);
    Data::GameSave::UseStore(&store);
    FillGeneration(1);
    Data::GameSave::Master::SaveAll();
    Data::GameSave::UseStore(nullptr);
  }
  int killedMidWrite = 0;
  for (int delayUs : {0, 1000, 2000, 4000, 6000, 9000, 15000, 25000}) {
    SCOPED_TRACE("kill after " + std::to_string(delayUs) + " µs");
    const int first = 1000 * (delayUs + 1);
    ASSERT_NO_FATAL_FAILURE(KillHarness::KillAfter(
        folder.Path(), delayUs, [&](const auto& ready) { SaveUntilKilled(folder.Path(), first, ready); },
        killedMidWrite));

    Data::GameSave::ClearForTests();
    engine::SaveStore store(folder.Path(), Data::GameSave::Tag);
    Data::GameSave::UseStore(&store);
    Data::GameSave::Master::LoadLastSave();
    const int day = Data::GameSave::Player::Day;
    EXPECT_GE(day, first);
    EXPECT_EQ(Data::GameSave::Player::Energy, day);
    EXPECT_EQ(Data::GameSave::Abyss::Level, day);
    EXPECT_EQ(Data::GameSave::Abyss::MarkPull("深度"), day);
    EXPECT_EQ(Data::GameSave::Player::Ach, std::vector<int>(2000, day));
    Data::GameSave::UseStore(nullptr);
  }
  EXPECT_GT(killedMidWrite, 0);  // some kills did land inside a write
  Data::GameSave::ClearForTests();
}

}  // namespace
