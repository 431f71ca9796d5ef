/*
 * Plays a clip by moving alpha, scale and offset from start to end values along one easing curve
 * and one clock. Play finds the state, fixes the ends of each channel and applies the first pose
 * at once; OnFrame then adds time and applies further poses until progress reaches 1. A new Play
 * replaces whatever was running.
 */
#include "engine/widgets/Animator.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/log/Log.h"
#include "engine/widgets/CanvasGroup.h"

namespace engine {
namespace {

struct BuiltIn {
  std::string_view name;
  Animator::Clip clip;
};

constexpr Vec2 kPopScale{0.85f, 0.85f};
constexpr Vec2 kFullScale{1, 1};
constexpr Vec2 kSlideAway{0, -240};
constexpr Vec2 kHome{0, 0};

const std::array<BuiltIn, 6>& BuiltIns() {
  static const std::array<BuiltIn, 6> clips{{
      {"FadeIn", {.duration = 0.2f, .alphaFrom = 0.f, .alphaTo = 1.f}},
      {"FadeOut", {.duration = 0.2f, .alphaFrom = 1.f, .alphaTo = 0.f}},
      {"Out", {.duration = 0.25f, .alphaFrom = 0.f, .alphaTo = 1.f, .scaleFrom = kPopScale, .scaleTo = kFullScale}},
      {"Close", {.duration = 0.25f, .alphaFrom = 1.f, .alphaTo = 0.f, .scaleFrom = kFullScale, .scaleTo = kPopScale}},
      {"Sliding In",
       {.duration = 0.3f, .alphaFrom = 0.f, .alphaTo = 1.f, .offsetFrom = kSlideAway, .offsetTo = kHome}},
      {"Sliding Out",
       {.duration = 0.3f, .alphaFrom = 1.f, .alphaTo = 0.f, .offsetFrom = kHome, .offsetTo = kSlideAway}},
  }};
  return clips;
}

// Fast at first, settling softly.
float EaseOut(float t) {
  const float u = 1 - t;
  // Halfway through the time the motion is already at 0.875 of its way.
  return 1 - u * u * u;
}

// Exactly `b` at the end, so end values hold as given.
float Lerp(float a, float b, float t) { return t >= 1 ? b : a + (b - a) * t; }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }

// An end the clip leaves out takes the current value, so a clip with only alphaTo 0, played at
// alpha 0.4, fades from 0.4. With neither end given the channel is inactive and Apply leaves that
// property alone.
template <class C, class T>
void Arm(C& channel, const std::optional<T>& from, const std::optional<T>& to, T current) {
  channel.active = from.has_value() || to.has_value();
  channel.from = from.value_or(current);
  channel.to = to.value_or(current);
}

}  // namespace

void Animator::AddState(const std::string& name, Clip clip) { states_[name] = clip; }

const Animator::Clip* Animator::Find(const std::string& name) const {
  // Added states are searched first, so one named "FadeIn" hides the built-in clip of that name.
  if (auto it = states_.find(name); it != states_.end()) return &it->second;
  for (const auto& b : BuiltIns())
    if (b.name == name) return &b.clip;
  return nullptr;
}

void Animator::Play(const std::string& state) {
  const Clip* clip = Find(state);
  if (!clip) {
    Log::Warning("Animator on '{}' has no state \"{}\"", Owner().Path(), state);
    return;
  }
  GameObject& o = Owner();
  const bool animatesAlpha = clip->alphaFrom || clip->alphaTo;
  // Apply uses group_ without a check, so the group must exist before the alpha channel becomes
  // active.
  if (animatesAlpha && !group_) group_ = &o.GetOrAddComponent<CanvasGroup>();
  Arm(alpha_, clip->alphaFrom, clip->alphaTo, group_ ? group_->alpha : 1.f);
  Arm(scale_, clip->scaleFrom, clip->scaleTo, o.scale);
  Arm(offset_, clip->offsetFrom, clip->offsetTo, o.offset);
  current_ = state;
  duration_ = clip->duration;
  elapsed_ = 0;
  // With a duration of zero or less the end pose is applied at once, and OnFrame never divides by
  // that duration.
  playing_ = duration_ > 0;
  const Loop* loop = Loop::Current();
  playFrame_ = loop ? loop->FrameCount() : 0;
  Apply(playing_ ? 0.f : 1.f);
}

void Animator::OnFrame(float dt) {
  if (!playing_) return;
  // The frame in which Play was called adds no time, so the start pose holds until a later frame.
  if (const Loop* loop = Loop::Current(); loop && loop->FrameCount() == playFrame_) return;
  elapsed_ += dt;
  // Capped at 1, so a late frame, say 0.25 s into a 0.2 s clip, lands exactly on the end values.
  const float t = std::min(elapsed_ / duration_, 1.f);
  if (t >= 1) playing_ = false;
  Apply(t);
}

void Animator::Apply(float progress) {
  const float k = EaseOut(progress);
  GameObject& o = Owner();
  if (alpha_.active) group_->alpha = Lerp(alpha_.from, alpha_.to, k);
  if (scale_.active) o.scale = Lerp(scale_.from, scale_.to, k);
  if (offset_.active) o.offset = Lerp(offset_.from, offset_.to, k);
}

}  // namespace engine
