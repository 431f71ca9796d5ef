// Gift codes redeemed over and over, the process killed part-way by the system: the file must load
// each redeemed code with its reward, never the code without the reward nor the reward without the
// code.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/save/SaveStore.h"
#include "game/data/JsReader.h"
#include "game/state/GameSave.h"
#include "game/state/GameSaveMaster.h"
#include "game/state/GameSavePlayer.h"
#include "game/state/GameSaveSetting.h"
#include "game/windows/ExchangeCodeWindow.h"
#include "tests/engine/save/TempFolder.h"
#include "tests/game/state/KillHarness.h"

namespace {

std::string Code(int n) { return "CODE" + std::to_string(n); }

// Each redemption grants one return power; the run's keys are made big so that a save takes a
// while, and differ every time.
void Redeem(UI::ExchangeCodeWindow& window, int n) {
  Sys::JsReader::GiftCodeTables.Set(Code(n), Data::GoldData::Gift{n, {{100, 1}}});
  Data::GameSave::Player::Ach.assign(2000, n);
  window.GiveCodeItem(Code(n));
}

void RedeemUntilKilled(const std::filesystem::path& folder, const std::function<void()>& ready) {
  engine::SaveStore store(folder, Data::GameSave::Tag);
  Data::GameSave::UseStore(&store);
  Data::GameSave::Master::LoadLastSave();
  UI::ExchangeCodeWindow window;
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  const int first = Data::GameSave::Player::GetGoPower() + 1;
  for (int n = first; std::chrono::steady_clock::now() < giveUp; ++n) {
    Redeem(window, n);
    if (n == first) ready();
  }
}

TEST(KilledRedemptionSave, TheFileLoadsEachCodeWithItsRewardOrNeither) {
  TempFolder folder;
  int killedMidWrite = 0;
  for (int delayUs : {0, 500, 1000, 2000, 3000, 4000, 6000, 9000, 15000, 25000}) {
    SCOPED_TRACE("kill after " + std::to_string(delayUs) + " µs");
    ASSERT_NO_FATAL_FAILURE(KillHarness::KillAfter(
        folder.Path(), delayUs, [&](const auto& ready) { RedeemUntilKilled(folder.Path(), ready); }, killedMidWrite));

    Data::GameSave::ClearForTests();
    engine::SaveStore store(folder.Path(), Data::GameSave::Tag);
    Data::GameSave::UseStore(&store);
    Data::GameSave::Master::LoadLastSave();
    const int power = Data::GameSave::Player::GetGoPower();
    EXPECT_GE(power, 1);
    EXPECT_TRUE(Data::GameSave::Setting::HasCode(Code(power)));
    EXPECT_FALSE(Data::GameSave::Setting::HasCode(Code(power + 1)));
    EXPECT_EQ(Data::GameSave::Player::Ach, std::vector<int>(2000, power));
    Data::GameSave::UseStore(nullptr);
  }
  EXPECT_GT(killedMidWrite, 0);  // some kills did land inside a write
  Data::GameSave::ClearForTests();
  Sys::JsReader::ClearForTests();
}

}  // namespace
