/*
 * Compares the count of uncaught exceptions at both ends of the scope, so a batch begun during
 * unwinding still commits normally.
 */
#include "engine/save/SaveBatch.h"

#include <exception>

namespace engine {

SaveBatch::SaveBatch(SaveStore& store) : store_(store), exceptions_(std::uncaught_exceptions()) {
  store_.BeginBatch();
}

SaveBatch::~SaveBatch() {
  if (!ended_) store_.EndBatch(std::uncaught_exceptions() <= exceptions_);
}

bool SaveBatch::Commit() {
  if (ended_) return false;
  ended_ = true;
  return store_.EndBatch(true);
}

}  // namespace engine
