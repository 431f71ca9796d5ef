/*
 * Plays generated sounds through the SDL backend on a dummy driver and checks which voices count
 * as playing. Before each test the fixture writes the clips into an empty content folder and
 * starts capturing the log; the test then makes its own backend on that folder and finally checks
 * that no error was logged. A clip that cannot be heard still gets a voice: a looping one counts
 * as playing until stopped, a one-shot is over at once. Some checks wait in real time, so the clip
 * lengths matter.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "TestSupport.h"
#include "app/desktop/SdlAudioBackend.h"
#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"

namespace {

// A mono 16-bit PCM WAV file of a tone `seconds` long.
std::string Wav(double seconds) {
  const std::uint32_t rate = 22050;
  const auto samples = static_cast<std::uint32_t>(seconds * rate);
  std::string out;
  // WAV numbers are little-endian; shifting out the low byte first gives that order on any
  // machine.
  auto u32 = [&out](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&out](std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
  };
  out += "RIFF";
  // The size of everything after this field: 36 bytes of headers plus two per sample. For 0.05
  // seconds that is 1102 samples, so 2204 bytes of data and 2240 here.
  u32(36 + samples * 2);
  out += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out += "data";
  u32(samples * 2);
  // The sine goes negative, so the value becomes a signed 16-bit number first and is then
  // reinterpreted as unsigned with its bits unchanged.
  for (std::uint32_t i = 0; i < samples; ++i)
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1))));
  return out;
}

class SdlAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop_test::Font();  // the dummy drivers
    content = desktop_test::ScratchDir("audio");
    desktop_test::WriteFile(content / "Audio" / "click.wav", Wav(1.0));
    desktop_test::WriteFile(content / "Audio" / "blip.wav", Wav(0.05));
    desktop_test::WriteFile(content / "Audio" / "title.wav", Wav(0.5));
    desktop_test::WriteFile(content / "Audio" / "town.wav", Wav(0.5));
    desktop_test::WriteFile(content / "Audio" / "broken.ogg", "not a sound");
    engine::Log::AddSink(log);
  }
  // The log belongs to the whole process; a sink left in it would go on collecting during later
  // tests.
  void TearDown() override { engine::Log::RemoveSink(log); }
  // Warnings do not count, so a missing or unreadable clip may still be mentioned in the log.
  bool Complaints() const { return log->Contains(engine::LogType::Error, "") || log->Contains(engine::LogType::Exception, ""); }

  std::filesystem::path content;
  std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
};

TEST_F(SdlAudioBackendTest, ClipsPlayFromTheContentFolderAndStop) {
  SdlAudioBackend audio(content);
  ASSERT_TRUE(audio.HasDevice());
  const auto click = audio.Play("Audio/click", false, 1);
  EXPECT_TRUE(audio.IsPlaying(click));
  audio.SetVolume(click, 0);  // muted: still playing
  EXPECT_TRUE(audio.IsPlaying(click));
  audio.Stop(click);
  EXPECT_FALSE(audio.IsPlaying(click));

  const auto title = audio.Play("Audio/title", true, 0.5f);
  EXPECT_TRUE(audio.IsPlaying(title));
  const auto town = audio.Play("Audio/town", true, 0.5f);
  EXPECT_FALSE(audio.IsPlaying(title)) << "one music track at a time";
  EXPECT_TRUE(audio.IsPlaying(town));
  // Longer than the half second the track lasts, so only looping can keep it playing.
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  EXPECT_TRUE(audio.IsPlaying(town)) << "music loops past its end";

  const auto blip = audio.Play("Audio/blip", false, 1);
  // Polls for up to 100 * 20 ms = 2 seconds but leaves as soon as the clip ends, which keeps a
  // slow machine from failing the test.
  for (int i = 0; i < 100 && audio.IsPlaying(blip); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(audio.IsPlaying(blip)) << "a one-shot clip ends with its sound";
  EXPECT_FALSE(Complaints());
}

TEST_F(SdlAudioBackendTest, WhatCannotBePlayedIsSilenceWithoutAnError) {
  SdlAudioBackend audio(content);
  struct Case {
    const char* clip;
    bool loop;
    bool playing;
  };
  // Each clip here is unplayable, so `playing` simply follows `loop`.
  for (const Case& c : {Case{"Audio/none", true, true}, Case{"Audio/none", false, false},
                        Case{"Audio/broken", true, true}, Case{"../Audio/click", false, false},
                        Case{"/etc/passwd", true, true}, Case{"", true, true}}) {
    const auto voice = audio.Play(c.clip, c.loop, 1);
    EXPECT_NE(voice, 0u);
    EXPECT_EQ(audio.IsPlaying(voice), c.playing) << c.clip << (c.loop ? " looping" : " once");
    audio.Stop(voice);
    EXPECT_FALSE(audio.IsPlaying(voice));
  }
  EXPECT_FALSE(audio.Resolve("../Audio/click"));
  // An absolute path is refused even though it points into the content folder.
  EXPECT_FALSE(audio.Resolve(content.string() + "/Audio/click"));
  EXPECT_EQ(audio.Resolve("Audio/click"), content / "Audio" / "click.wav");
  EXPECT_FALSE(Complaints());
}

TEST_F(SdlAudioBackendTest, WithoutASoundDeviceEverythingIsSilent) {
  // The variable has to change before the backend opens its device. The inner block destroys that
  // backend before the dummy driver is named again for later tests.
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  {
    SdlAudioBackend audio(content);
    EXPECT_FALSE(audio.HasDevice());
    const auto music = audio.Play("Audio/title", true, 1);
    const auto click = audio.Play("Audio/click", false, 1);
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_FALSE(audio.IsPlaying(click));
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_FALSE(Complaints());
}

}  // namespace
