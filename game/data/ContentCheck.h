#pragma once
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace Data {

// The content check behind `game --check-content`: loads both table formats headless over one
// content folder, the old-format tables first, and reports every error and warning the loading
// logs or ends with. A line that comes from a table cell names the asset, the row with its Key,
// the column and the cell. The table holders must still be empty: the check runs once per
// process, in place of the game.
class ContentCheck {
 public:
  struct Result {
    // "error: …" and "warning: …", in the order they happened.
    std::vector<std::string> lines;
    int errors = 0;
    int warnings = 0;
    bool error = false;
  };

  ContentCheck() = delete;

  static Result Check(const std::filesystem::path& contentDir);
  // Prints the lines and a summary to `out`; the exit status is 0 only when there was no error.
  static int Run(const std::filesystem::path& contentDir, std::ostream& out);

  // How much game time the loading may take before the check gives up on it.
  static constexpr double kMaxLoadSeconds = 600;
};

}  // namespace Data
