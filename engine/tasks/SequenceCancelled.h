#pragma once
#include <stdexcept>

namespace engine {

// Raised into a sequence that awaited another sequence whose object was destroyed before it could
// finish. A sequence ended this way is not an error of the game: it is logged at the plain level.
class SequenceCancelled : public std::runtime_error {
 public:
  SequenceCancelled() : std::runtime_error("the sequence's object was destroyed") {}
};

}  // namespace engine
