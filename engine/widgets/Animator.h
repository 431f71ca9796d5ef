#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasGroup;

// Plays short named clips on its object: the opacity of the object's canvas group, its scale and
// its offset. Windows open and close through it ("FadeIn", "Out", "Close", "FadeOut", "Sliding In",
// "Sliding Out" are built in). A clip's start values apply as soon as it is played, its end values
// stay once it is over; playing another state replaces the running one.
class Animator : public Behaviour {
 public:
  // A clip moves each channel that has a start or an end value; a missing one is the channel's
  // value when the clip is played.
  struct Clip {
    float duration = 0.25f;  // seconds
    std::optional<float> alphaFrom{}, alphaTo{};
    std::optional<Vec2> scaleFrom{}, scaleTo{};
    std::optional<Vec2> offsetFrom{}, offsetTo{};
  };

  // Registers a clip under a name for this animator (a built-in state of the same name is hidden).
  void AddState(const std::string& name, Clip clip);
  // Starts the state; an unknown name is logged and changes nothing.
  void Play(const std::string& state);

  const std::string& CurrentState() const { return current_; }
  bool IsPlaying() const { return playing_; }

  void OnFrame(float dt) override;

 private:
  template <class T>
  struct Channel {
    bool active = false;
    T from{};
    T to{};
  };
  const Clip* Find(const std::string& name) const;
  void Apply(float progress);

  std::map<std::string, Clip, std::less<>> states_;
  std::string current_;
  bool playing_ = false;
  float duration_ = 0;
  float elapsed_ = 0;
  std::uint64_t playFrame_ = 0;  // the frame Play came in: that frame shows the start values
  CanvasGroup* group_ = nullptr;
  Channel<float> alpha_;
  Channel<Vec2> scale_;
  Channel<Vec2> offset_;
};

}  // namespace engine
