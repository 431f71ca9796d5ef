#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Strict conversions between numbers and their decimal text, independent of the locale. Data
// tables write integers as integers and decimals with "." and nothing else is accepted, so a typo
// in a table is caught instead of read as a different number.
class NumberText {
 public:
  // A signed 32-bit decimal integer: optional "+" or "-", at least one digit, surrounding ASCII white
  // space (tab to carriage return, space) allowed. No value for any other text or out of range.
  static std::optional<std::int32_t> ToInt32(std::string_view text);
  // A finite decimal number: optional sign, digits with an optional "." fraction (".5" and "5."
  // included), an optional exponent, surrounding white space as above. No infinities, NaN, hex or
  // digit grouping; no value when the number is out of the double range.
  static std::optional<double> ToDouble(std::string_view text);
  // The shortest text that reads back as the same double; a whole value has no fraction ("3").
  static std::string FromDouble(double value);
  // A number as a label shows it: at most 15 significant digits and no trailing zeros, so the float
  // noise of a product disappears (0.07 * 100 reads "7", 0.15 * 100 reads "15"); "-0" reads "0".
  static std::string Label(double value);
};

}  // namespace engine
