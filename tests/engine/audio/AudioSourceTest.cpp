/*
 * Checks how an audio source turns its clip, loop, volume and mute settings into calls on the
 * installed backend, and how it behaves when none is installed. The fixture swaps in a fake that
 * appends each play, stop and volume request to a list of strings. The tests compare that whole
 * list, so an extra, lost or reordered call fails too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {

// Writes down what the sources ask of it.
class RecordingBackend : public engine::AudioBackend {
 public:
  std::vector<std::string>& calls;
  explicit RecordingBackend(std::vector<std::string>& c) : calls(c) {}
  Voice Play(const std::string& clip, bool loop, float volume) override {
    // Four characters of std::to_string keep two decimals: 0.5 gives "0.500000" and then "0.50".
    calls.push_back("play " + clip + (loop ? " loop " : " once ") + std::to_string(volume).substr(0, 4));
    playing_.push_back(next_);
    return next_++;
  }
  void Stop(Voice v) override {
    calls.push_back("stop " + std::to_string(v));
    // A voice leaves this list only here, so a one-shot counts as playing until it is stopped.
    std::erase(playing_, v);
  }
  void SetVolume(Voice v, float volume) override {
    calls.push_back("volume " + std::to_string(v) + " " + std::to_string(volume).substr(0, 4));
  }
  bool IsPlaying(Voice v) const override { return std::find(playing_.begin(), playing_.end(), v) != playing_.end(); }

 private:
  Voice next_ = 1;
  std::vector<Voice> playing_;
};

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override { previous = engine::AudioBackend::Install(std::make_unique<RecordingBackend>(calls)); }
  // Runs before the members are destroyed, so the recorder is uninstalled while the list it refers
  // to still exists.
  void TearDown() override { engine::AudioBackend::Install(std::move(previous)); }
  std::vector<std::string> calls;
  std::unique_ptr<engine::AudioBackend> previous;
  engine::Scene scene;
};

TEST_F(AudioSourceTest, MutingSilencesWhatPlaysAndUnmutingContinuesIt) {
  auto& source = scene.Root().AddChild("Audio").AddComponent<engine::AudioSource>();
  source.clip = "Audio/title";
  source.loop = true;
  // No voice exists yet, so neither this call nor the mute reaches the backend. The source
  // remembers both, and the first record is the play at 0.00.
  source.SetVolume(0.5f);
  source.SetMute(true);
  source.Play();  // muted before it starts: it starts silent
  source.SetMute(false);
  source.SetVolume(2);  // clamped
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(calls, (std::vector<std::string>{"play Audio/title loop 0.00", "volume 1 0.50", "volume 1 1.00"}));
}

TEST_F(AudioSourceTest, PlayingAgainRestartsAndDestroyingTheSourceStopsIt) {
  auto& o = scene.Root().AddChild("Audio");
  auto& source = o.AddComponent<engine::AudioSource>();
  source.clip = "Audio/click";
  // Voices are numbered 1, 2 and 3 in this test. A new play stops the old voice first, hence "stop
  // 1" before the second play.
  source.Play();
  source.clip = "Audio/sell";
  source.Play();
  source.clip.clear();
  source.Play();  // without a clip it only stops
  EXPECT_FALSE(source.IsPlaying());
  source.clip = "Audio/click";
  source.Play();
  engine::GameObject::Destroy(&o);
  EXPECT_EQ(calls, (std::vector<std::string>{"play Audio/click once 1.00", "stop 1", "play Audio/sell once 1.00",
                                             "stop 2", "play Audio/click once 1.00", "stop 3"}));
}

TEST(SilentAudioTest, WithoutABackendLoopsPlayUntilStoppedAndOneShotsAreOverAtOnce) {
  engine::Scene scene;
  auto& music = scene.Root().AddChild("Music").AddComponent<engine::AudioSource>();
  music.clip = "Audio/title";
  music.loop = true;
  music.Play();
  auto& click = scene.Root().AddChild("Click").AddComponent<engine::AudioSource>();
  click.clip = "Audio/click";
  click.Play();
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_FALSE(click.IsPlaying());
  music.Stop();
  EXPECT_FALSE(music.IsPlaying());
}

}  // namespace
