/*
 * Stops Handler::Of before Member's constructor can dereference a null receiver.
 */
#include "game/events/Handler.h"

#include <stdexcept>

namespace Event {

void Handler::CheckTarget(bool present) {
  if (!present) throw std::invalid_argument("event handler needs a receiver and a member function");
}

}  // namespace Event
