/*
 * Parses and prints numbers without consulting the locale. Both parsers trim white space, drop a
 * leading plus and check the shape of the text before from_chars converts it, so bad input yields
 * an empty optional and not a partly read number. Printing goes through fmt.
 */
#include "engine/core/NumberText.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace engine {
namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Drops a leading "+": from_chars takes only "-". A "+" before a "-" stays and fails the parse.
std::string_view SkipPlus(std::string_view text) {
  if (!text.empty() && text.front() == '+' && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
  return text;
}

std::size_t Digits(std::string_view text, std::size_t at) {
  std::size_t n = 0;
  while (at + n < text.size() && IsDigit(text[at + n])) ++n;
  return n;
}

// Whether the whole text is [-]digits[.digits][e[+-]digits] with at least one mantissa digit.
bool IsDecimal(std::string_view text) {
  std::size_t at = (!text.empty() && text.front() == '-') ? 1 : 0;
  std::size_t whole = Digits(text, at);
  at += whole;
  std::size_t fraction = 0;
  if (at < text.size() && text[at] == '.') {
    fraction = Digits(text, at + 1);
    at += 1 + fraction;
  }
  // Refuses a lone "." or "-", and an exponent with no mantissa such as "e5".
  if (whole + fraction == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    std::size_t exponent = Digits(text, at);
    if (exponent == 0) return false;
    at += exponent;
  }
  // Anything left over fails the match. For "-.5e3", at goes from 1 past ".5" to 3, past "e" to 4
  // and past "3" to 5, the full length.
  return at == text.size();
}

}  // namespace

std::optional<std::int32_t> NumberText::ToInt32(std::string_view text) {
  text = SkipPlus(Trim(text));
  std::size_t at = (!text.empty() && text.front() == '-') ? 1 : 0;
  // The second test refuses empty text and a bare "-", which have no digits yet pass the first.
  if (Digits(text, at) + at != text.size() || text.size() == at) return std::nullopt;
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text of digits alone can still fail here by range: 2147483648 is one too many.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> NumberText::ToDouble(std::string_view text) {
  text = SkipPlus(Trim(text));
  // from_chars by itself would accept "inf" and "nan", and would stop quietly at trailing text.
  if (!IsDecimal(text)) return std::nullopt;
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string NumberText::FromDouble(double value) { return fmt::format("{}", value); }

std::string NumberText::Label(double value) {
  // Negative zero equals 0 as well, and would otherwise print its sign.
  if (value == 0) return "0";
  // 0.07 * 100 is stored as about 7.000000000000001, whose stray digit is the sixteenth and is
  // rounded away. From 1e15 upwards the text switches to exponent form.
  return fmt::format("{:.15g}", value);
}

}  // namespace engine
