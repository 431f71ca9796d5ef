#include "game/data/TableFailures.h"

namespace Data {

void TableFailures::Failed(const std::exception& error) const {
  if (!report_) throw;  // called while `error` is being handled: the load ends with it
  report_(error);
}

}  // namespace Data
