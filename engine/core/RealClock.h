#pragma once
#include <chrono>

namespace engine {

// The machine's steady clock in seconds, for driving the loop in a real window. Tests and the
// headless console step the loop by hand instead (Loop::RunFrames, Loop::RunFor).
class RealClock {
 public:
  RealClock() : start_(std::chrono::steady_clock::now()) {}
  double Now() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
