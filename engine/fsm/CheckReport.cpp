/*
 * Merges, counts and logs findings, keeping their order; whatever is not an error counts as a
 * warning.
 */
#include "engine/fsm/CheckReport.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine::fsm {

void CheckReport::Append(const CheckReport& other) {
  findings_.insert(findings_.end(), other.findings_.begin(), other.findings_.end());
}

int CheckReport::Errors() const {
  return static_cast<int>(std::count_if(findings_.begin(), findings_.end(), [](const Finding& f) { return f.error; }));
}

int CheckReport::Warnings() const { return static_cast<int>(findings_.size()) - Errors(); }

void CheckReport::Log() const {
  for (const Finding& f : findings_) {
    if (f.error)
      engine::Log::Error("[Fsm] {}", f.text);
    else
      engine::Log::Warning("[Fsm] {}", f.text);
  }
}

}  // namespace engine::fsm
