#pragma once
#include <set>
#include <string>
#include <vector>

#include "game/data/CheckLine.h"

namespace engine {
class Assets;
class Scene;
}  // namespace engine

// The content check's look at the pictures and sounds: every picture the tables' picture columns
// name (composed as the game composes it), every picture and clip of the game's scene and of the
// templates its builders register, and the fixed pictures the code composes at run time, against
// the files under UI/ and Audio/ of the content folder. A missing file is one warning naming the
// first place that names it (the table cell, the object's path, or the code's place) and how many
// more do; a file under UI/ or Audio/ that nothing names is one warning naming the file. A table
// that failed to load names nothing, and the files of its folders are not said unnamed. A content
// folder without a UI/ folder has no pictures checked, one without Audio/ no sounds (the data-only
// sets of the tests). Builds the scene into `scene`, which must be empty and not loaded, over the
// tables already loaded.
class AssetNamesCheck {
 public:
  AssetNamesCheck() = delete;

  static std::vector<Data::CheckLine> Lines(engine::Assets& assets, engine::Scene& scene,
                                            const std::set<std::string>& failedTables);
};
