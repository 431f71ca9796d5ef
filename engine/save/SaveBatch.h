#pragma once
#include "engine/save/SaveStore.h"

namespace engine {

// A scope whose saves reach the file together or not at all: it begins a batch of its store and
// commits it when the scope ends, or rolls it back when an exception leaves the scope. Batches
// nest: only the outermost one commits.
class SaveBatch {
 public:
  explicit SaveBatch(SaveStore& store);
  ~SaveBatch();
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;

  // Ends the batch now; true when its saves reached the file (for an inner batch: none failed
  // so far). The end of the scope then does nothing.
  bool Commit();

 private:
  SaveStore& store_;
  int exceptions_;
  bool ended_ = false;
};

}  // namespace engine
