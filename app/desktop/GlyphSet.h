#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string_view>
#include <vector>

// The characters a text font must be able to draw: collected from texts, files and folders.
// Texts are read as UTF-8; bytes that are not UTF-8 are skipped.
class GlyphSet {
 public:
  void Add(char32_t c) { chars_.insert(c); }
  void AddRange(char32_t first, char32_t last);
  void AddUtf8(std::string_view text);
  // Every text file below `folder` (pictures, sounds and fonts are skipped). A missing folder adds
  // nothing.
  void AddFolder(const std::filesystem::path& folder);
  void AddFile(const std::filesystem::path& file);
  // Every file below `folder` whose name ends in `extension` (lower case, with its dot, matched in any
  // case) and holds at most `maxBytes`; returns the larger ones, which are left out.
  std::vector<std::filesystem::path> AddTextFiles(const std::filesystem::path& folder, std::string_view extension,
                                                  std::uintmax_t maxBytes);
  void AddAll(const GlyphSet& other) { chars_.insert(other.chars_.begin(), other.chars_.end()); }

  bool Contains(char32_t c) const { return chars_.count(c) != 0; }
  std::size_t Size() const { return chars_.size(); }
  const std::set<char32_t>& Chars() const { return chars_; }

  // Calls `visit` for each code point of `text` in order, skipping bytes that are not UTF-8.
  template <class F>
  static void Decode(std::string_view text, F&& visit);

 private:
  std::set<char32_t> chars_;
};

template <class F>
void GlyphSet::Decode(std::string_view text, F&& visit) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned char b = s[i];
    std::size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > n) {
      ++i;
      continue;
    }
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1Fu) : len == 3 ? (b & 0x0Fu) : (b & 0x07u);
    bool ok = true;
    for (std::size_t k = 1; k < len; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (s[i + k] & 0x3Fu);
    }
    // Overlong forms, surrogates and values past the last code point are not characters.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (!ok || c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      ++i;
      continue;
    }
    visit(c, i, len);
    i += len;
  }
}
