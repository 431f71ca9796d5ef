#pragma once
#include <string>

namespace Data {

// One finding of a content check over the loaded tables: an error or a warning and its text.
struct CheckLine {
  bool error = false;
  std::string text;
};

}  // namespace Data
