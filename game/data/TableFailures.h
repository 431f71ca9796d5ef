#pragma once
#include <exception>
#include <functional>
#include <utility>

namespace Data {

// What a table driver does when one of its tables fails to load (a malformed cell, a key given
// twice, a file that is not a table or cannot be read). By default the load ends there with that
// table's error, which is what the start-up wants; given a report, the error is handed to it and
// the driver goes on with its next table, so that the content check names every failing table in
// one run. A table that is missing is no failure: it is logged and skipped either way.
class TableFailures {
 public:
  using Report = std::function<void(const std::exception&)>;

  TableFailures() = default;
  explicit TableFailures(Report report) : report_(std::move(report)) {}

  // For the catch block around one table's load: rethrows the error being handled, or reports it.
  void Failed(const std::exception& error) const;

  // Runs one table's load (a function that does not wait), its failure handled as Failed does.
  template <class Load>
  void Guard(Load&& load) const {
    try {
      std::forward<Load>(load)();
    } catch (const std::exception& e) {
      Failed(e);
    }
  }

 private:
  Report report_;
};

}  // namespace Data
