#pragma once
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace Data {

// The content check behind `game --check-content --content DIR`: runs the data part of the
// start-up headless over one content folder (StartUpData: the frame sprites, both table drivers,
// the lists built over the tables) and reports every error and warning it logs, going on after a
// table that fails, so that each failing table has its error and a clean folder also starts. It
// also names a talent table that a run's talent draw cannot use (a tier from 1 to 5 without
// talents, or fewer than ten talents) and the days a run can reach without their rows. A line that
// comes from a table cell names the asset, the row with its Key, the column and the cell; bytes
// that are not UTF-8 are written as \xNN. Then it checks every story template under Plot/ against
// the actions the game has registered, and last the pictures and sounds that the tables, the game's
// scene and the code name against the files under UI/ and Audio/ (AssetNamesCheck, warnings only).
// The table holders must still be empty: the check runs once per process, in place of the game.
class ContentCheck {
 public:
  struct Result {
    // "error: …" and "warning: …", in the order they happened.
    std::vector<std::string> lines;
    int errors = 0;
    int warnings = 0;
    int templates = 0;  // the story templates under Plot/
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
