/*
 * Finds colour tags in label text. VisitColorTags is the one scanner: it stops at each '<', lets
 * MatchTag judge it, and hands literal runs and tags to a visitor in order. ParseColorTags builds
 * spans on it with a stack of open colours, and StripColorTags joins the text of those spans. The
 * pieces are views into the caller's text, so a visitor that keeps one must keep that text alive.
 */
#include "engine/widgets/RichText.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Only `text` is lowered, so `prefix` must already be lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (Lower(text[i]) != prefix[i]) return false;
  return true;
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && StartsWithNoCase(a, b); }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = Lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<Color> ParseHex(std::string_view digits) {
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  std::uint32_t rgba = 0;
  for (char c : digits) {
    const int d = HexDigit(c);
    if (d < 0) return std::nullopt;
    rgba = (rgba << 4) | static_cast<std::uint32_t>(d);
  }
  // Six digits carry no alpha and become opaque: "ff8000" gives 0xff8000ff.
  if (digits.size() == 6) rgba = (rgba << 8) | 0xffu;
  return Color::FromRgba(rgba);
}

struct NamedColor {
  std::string_view name;
  std::uint32_t rgba;
};

// Names must be lower case for EqualsNoCase to match them; values are laid out as 0xrrggbbaa.
constexpr std::array<NamedColor, 12> kNamedColors{{
    {"black", 0x000000ff},
    {"white", 0xffffffff},
    {"red", 0xff0000ff},
    {"green", 0x008000ff},
    {"blue", 0x0000ffff},
    {"yellow", 0xffff00ff},
    {"orange", 0xffa500ff},
    {"purple", 0x800080ff},
    {"grey", 0x808080ff},
    {"gray", 0x808080ff},
    {"cyan", 0x00ffffff},
    {"magenta", 0xff00ffff},
}};

// The colour tag that `text` starts with, if it starts with one.
std::optional<RichTextPiece> MatchTag(std::string_view text) {
  if (StartsWithNoCase(text, kClose)) return RichTextPiece{RichTextPiece::Kind::Close, text.substr(0, kClose.size()), {}};
  if (!StartsWithNoCase(text, kOpen)) return std::nullopt;
  const std::size_t end = text.find('>', kOpen.size());
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view value = text.substr(kOpen.size(), end - kOpen.size());
  // Strips one pair of matching quotes. The size test keeps a lone quote from counting as both
  // ends.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  const auto color = ParseColorValue(value);
  if (!color) return std::nullopt;
  return RichTextPiece{RichTextPiece::Kind::Open, text.substr(0, end + 1), *color};
}

}  // namespace

std::optional<Color> ParseColorValue(std::string_view value) {
  if (!value.empty() && value.front() == '#') return ParseHex(value.substr(1));
  for (const auto& named : kNamedColors)
    if (EqualsNoCase(value, named.name)) return Color::FromRgba(named.rgba);
  return std::nullopt;
}

void VisitColorTags(std::string_view text, const std::function<void(const RichTextPiece&)>& visit) {
  std::size_t depth = 0;
  std::size_t literalStart = 0;
  std::size_t i = 0;
  auto literal = [&](std::size_t end) {
    if (end > literalStart) visit({RichTextPiece::Kind::Text, text.substr(literalStart, end - literalStart), {}});
  };
  while ((i = text.find('<', i)) != std::string_view::npos) {
    const auto tag = MatchTag(text.substr(i));
    if (!tag || (tag->kind == RichTextPiece::Kind::Close && depth == 0)) {
      // Steps past this '<' alone and leaves literalStart where it is, so the character joins the
      // surrounding text and a tag right behind it is still found: "<<color=red>" yields the text
      // "<", then the opening tag.
      ++i;
      continue;
    }
    literal(i);
    if (tag->kind == RichTextPiece::Kind::Close)
      --depth;
    else
      ++depth;
    visit(*tag);
    // Scanning and the next literal run both resume just after the tag.
    i = literalStart = i + tag->bytes.size();
  }
  literal(text.size());
}

std::vector<TextSpan> ParseColorTags(std::string_view text) {
  std::vector<TextSpan> spans;
  std::vector<Color> open;
  VisitColorTags(text, [&](const RichTextPiece& piece) {
    switch (piece.kind) {
      case RichTextPiece::Kind::Open:
        open.push_back(piece.color);
        return;
      case RichTextPiece::Kind::Close:
        // The stack can't be empty here: a closing tag is reported as Close only while a tag is
        // open.
        open.pop_back();
        return;
      case RichTextPiece::Kind::Text:
        break;
    }
    std::optional<Color> color;
    // The innermost open tag decides the colour.
    if (!open.empty()) color = open.back();
    // Compares with the last span, not the last tag, so "a<color=red></color>b" gives the single
    // span "ab".
    if (spans.empty() || spans.back().color != color) spans.push_back({std::string(), color});
    spans.back().text.append(piece.bytes);
  });
  return spans;
}

std::string StripColorTags(std::string_view text) {
  std::string plain;
  for (const auto& span : ParseColorTags(text)) plain += span.text;
  return plain;
}

}  // namespace engine
