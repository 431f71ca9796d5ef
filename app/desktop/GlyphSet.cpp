/*
 * Collects code points into an ordered set, so a character met many times counts once. Folders are
 * walked to files, files are read whole, and their bytes go through Decode into the set. Files
 * that cannot be read add nothing and raise no error.
 */
#include "app/desktop/GlyphSet.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace {

std::string LowerExtension(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

// Judges by the extension alone, in any case: A.PNG is skipped, while a file without an extension
// is taken as text.
bool Binary(const std::filesystem::path& file) {
  static constexpr std::array<std::string_view, 12> kSkipped = {".png", ".jpg", ".jpeg", ".ogg", ".wav", ".mp3",
                                                                ".ttf", ".ttc", ".otf", ".a", ".o", ".so"};
  const std::string ext = LowerExtension(file);
  return std::find(kSkipped.begin(), kSkipped.end(), ext) != kSkipped.end();
}

// The regular files below `folder` that `keep` takes, in the order of the walk; none when it is missing.
template <class Keep>
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder, Keep&& keep) {
  std::vector<std::filesystem::path> files;
  // With an error code the walk does not throw on a folder it cannot enter; it stops there and the
  // files found so far are returned.
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return files;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file(ec) && keep(it->path())) files.push_back(it->path());
  }
  return files;
}

}  // namespace

void GlyphSet::AddRange(char32_t first, char32_t last) {
  // Both ends belong to the range, and a first above last adds nothing.
  for (char32_t c = first; c <= last; ++c) chars_.insert(c);
}

void GlyphSet::AddUtf8(std::string_view text) {
  Decode(text, [this](char32_t c, std::size_t, std::size_t) { chars_.insert(c); });
}

void GlyphSet::AddFile(const std::filesystem::path& file) {
  // A file that does not open reads as an empty text.
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  AddUtf8(text);
}

void GlyphSet::AddFolder(const std::filesystem::path& folder) {
  for (const auto& f : FilesBelow(folder, [](const std::filesystem::path& p) { return !Binary(p); })) AddFile(f);
}

std::vector<std::filesystem::path> GlyphSet::AddTextFiles(const std::filesystem::path& folder,
                                                          std::string_view extension, std::uintmax_t maxBytes) {
  std::vector<std::filesystem::path> tooLarge;
  for (const auto& f : FilesBelow(folder, [extension](const std::filesystem::path& p) {
         // Just the file's side is lowered, so an extension passed as .TXT would match nothing.
         return LowerExtension(p) == extension;
       })) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(f, ec);
    // A file whose size cannot be told is neither read nor reported as too large.
    if (ec) continue;
    // A file of exactly maxBytes is still read; a larger one is reported without being opened.
    if (size > maxBytes) tooLarge.push_back(f);
    else AddFile(f);
  }
  return tooLarge;
}
