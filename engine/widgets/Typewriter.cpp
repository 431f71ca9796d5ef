/*
 * Show cuts the text once into cuts_, one entry per character; OnFrame turns elapsed time into a
 * character count, and Reveal writes that much to the label. Finish writes the whole text, whether
 * time ran out, Skip was called or nothing needed revealing.
 */
#include "engine/widgets/Typewriter.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/TextLabel.h"

namespace engine {
namespace {

constexpr std::string_view kCloseTag = "</color>";

// Bytes of the UTF-8 character that `s` starts with; a byte that starts no whole, valid sequence
// counts as a character of its own.
std::size_t CodePointLength(std::string_view s) {
  const auto lead = static_cast<unsigned char>(s[0]);
  // The lead byte's high bits give the length: 0xe6 >> 4 is 0xe, so three bytes.
  const std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 1;
  if (n > s.size()) return 1;
  for (std::size_t i = 1; i < n; ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xc0) != 0x80) return 1;
  return n;
}

}  // namespace

void Typewriter::Show(std::string text) {
  if (!label_) label_ = Owner().GetComponent<TextLabel>();
  if (!label_) Log::Warning("Typewriter on '{}' has no TextLabel beside it", Owner().Path());
  text_ = std::move(text);
  cuts_.clear();
  std::size_t open = 0;
  VisitColorTags(text_, [&](const RichTextPiece& piece) {
    if (piece.kind == RichTextPiece::Kind::Open) {
      ++open;
    } else if (piece.kind == RichTextPiece::Kind::Close) {
      --open;
    } else {
      // Pieces are views into text_, so the pointer difference is a byte offset. In
      // "<color=red>ab" the piece starts at 11 and gives the cuts {12, 1} and {13, 1}.
      const auto base = static_cast<std::size_t>(piece.bytes.data() - text_.data());
      for (std::size_t i = 0; i < piece.bytes.size();) {
        i += CodePointLength(piece.bytes.substr(i));
        cuts_.push_back({base + i, open});
      }
    }
  });
  shown_ = 0;
  elapsed_ = 0;
  running_ = true;
  Reveal(0);

  // The callback may show another text or destroy the object.
  const std::size_t run = ++run_;
  Ref<Typewriter> alive(this);
  Fire(onStarted);
  // Stops if the callback destroyed this object, showed another text or skipped this one; going on
  // could fire onFinished a second time.
  if (!alive || run != run_ || !running_) return;
  if (cuts_.empty() || charsPerSecond <= 0) Finish();
}

void Typewriter::Skip() {
  if (running_) Finish();
}

void Typewriter::OnFrame(float dt) {
  if (!running_) return;
  elapsed_ += dt;
  // At 40 characters per second, 0.26 s gives floor(10.4) = 10.
  const double due = charsPerSecond > 0 ? std::floor(elapsed_ * charsPerSecond) : static_cast<double>(cuts_.size());
  if (due >= static_cast<double>(cuts_.size())) {
    Finish();
    return;
  }
  const auto count = static_cast<std::size_t>(due);
  if (count != shown_) Reveal(count);
}

void Typewriter::Reveal(std::size_t count) {
  shown_ = count;
  if (!label_) return;
  if (count == 0) {
    label_->text.clear();
    return;
  }
  // The cut ends right after the last shown character, so a tag that follows waits for the next
  // one.
  const Cut& cut = cuts_[count - 1];
  label_->text.assign(text_, 0, cut.end);
  for (std::size_t i = 0; i < cut.openTags; ++i) label_->text.append(kCloseTag);
}

void Typewriter::Finish() {
  // State is settled before onFinished fires, since that callback may call Show and start a new
  // run.
  running_ = false;
  shown_ = cuts_.size();
  if (label_) label_->text = text_;
  Fire(onFinished);
}

void Typewriter::Fire(const std::function<void()>& callback) {
  // A copy, so the callback may replace itself.
  if (!callback) return;
  auto copy = callback;
  copy();
}

}  // namespace engine
