#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class TextLabel;

// Reveals a text into the label on its object a character at a time, like a typewriter. Characters
// are UTF-8 code points; colour tags cost no time, appear whole, and the label never holds a tag
// left open by the cut (the cut closes them). Dialogue and day texts use it; a tap skips to the end.
class Typewriter : public Behaviour {
 public:
  float charsPerSecond = 40;  // zero or less shows every text at once
  std::function<void()> onStarted;
  std::function<void()> onFinished;

  // Starts revealing `text` (replacing any text being revealed): onStarted at once, onFinished
  // when the last character shows. An empty text starts and finishes at once.
  void Show(std::string text);
  // Shows the whole text now; onFinished fires when a text was still being revealed.
  void Skip();
  bool IsRunning() const { return running_; }

  void OnFrame(float dt) override;

 private:
  // Where the text may be cut after a character: the byte offset, and how many tags are open.
  struct Cut {
    std::size_t end;
    std::size_t openTags;
  };
  void Reveal(std::size_t count);
  void Finish();
  static void Fire(const std::function<void()>& callback);

  std::string text_;
  std::vector<Cut> cuts_;
  std::size_t shown_ = 0;
  double elapsed_ = 0;
  bool running_ = false;
  std::size_t run_ = 0;  // counts Show calls, so a callback that shows another text is noticed
  TextLabel* label_ = nullptr;
};

}  // namespace engine
