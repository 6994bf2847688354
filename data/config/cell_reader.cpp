/*
 * Converts cell text to numbers and booleans in a lenient and a strict form. Both first test the
 * shape of the text by hand, then let FromCharsWhole convert it, so the accepted grammar is set
 * here and not by from_chars. The lenient readers trim white space and remove a plus sign or group
 * commas before converting; the strict parsers pass the cell on unchanged and also tell a value
 * out of range from a malformed one.
 */
#include "data/config/cell_reader.hpp"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimWhite(std::string_view text) {
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  return text;
}

// `lower` must already be in lower case; only ASCII letters of `text` are folded.
bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower[i]) return false;
  }
  return true;
}

// from_chars over the whole text; `range` is set when the digits were fine but the value is not.
template <class T>
std::optional<T> FromCharsWhole(std::string_view text, bool* range = nullptr) {
  T value{};
  const char* end = text.data() + text.size();
  std::from_chars_result r{};
  if constexpr (std::is_floating_point_v<T>)
    r = std::from_chars(text.data(), end, value, std::chars_format::general);
  else
    r = std::from_chars(text.data(), end, value, 10);
  // The digits must reach the end as well: "99999999999" is out of range for an integer, but
  // "99999999999x" is just malformed.
  if (r.ec == std::errc::result_out_of_range && r.ptr == end && range) *range = true;
  // Stopping early is a failure, so "1.5" read as an integer gives nothing instead of 1.
  if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// The real grammar shared by both forms once signs and separators are dealt with:
// digits, an optional fraction, an optional exponent. `lenient` also takes "5." and ".5".
bool IsRealShape(std::string_view text, bool lenient) {
  std::size_t i = 0, n = text.size();
  std::size_t intDigits = 0, fracDigits = 0;
  while (i < n && IsDigit(text[i])) ++i, ++intDigits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && IsDigit(text[i])) ++i, ++fracDigits;
    // "5." and ".5" stop here in the strict form; the lenient one needs a digit on only one side
    // of the point.
    if (!lenient && (intDigits == 0 || fracDigits == 0)) return false;
  }
  if (intDigits + fracDigits == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < n && IsDigit(text[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  if (!lenient && intDigits == 0) return false;
  // Anything left over, such as a second point or a comma, refuses the text.
  return i == n;
}

}  // namespace

std::optional<std::int32_t> ReadInteger(std::string_view cell) {
  std::string_view text = TrimWhite(cell);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // After the sign a digit must follow; without this test "+-5" would lose its plus and be read as
  // -5.
  if (text.empty() || !IsDigit(text.front())) return std::nullopt;
  if (!negative) return FromCharsWhole<std::int32_t>(text);
  // Parse with the sign attached so that -2147483648 fits.
  std::string signedText = "-" + std::string(text);
  return FromCharsWhole<std::int32_t>(signedText);
}

std::optional<float> ReadReal(std::string_view cell) {
  std::string_view text = TrimWhite(cell);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Group separators: only between digits of the integral part.
  std::string digits;
  digits.reserve(text.size() + 1);
  if (negative) digits.push_back('-');
  std::size_t integralEnd = text.find_first_of(".eE");
  if (integralEnd == std::string_view::npos) integralEnd = text.size();
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == ',' && i < integralEnd) {
      // A comma needs a digit on both sides within the integral part, but group size is not
      // checked: "1,000.5" becomes "1000.5" and "1,0" becomes "10", while "1,,0" and "1,.5" do not
      // read.
      if (i == 0 || !IsDigit(text[i - 1]) || i + 1 >= integralEnd || !IsDigit(text[i + 1])) return std::nullopt;
      continue;
    }
    // A comma after the point or exponent is copied and then refused by IsRealShape.
    digits.push_back(c);
  }
  // IsRealShape takes no sign, so the minus is hidden from it but kept in `digits` for the
  // conversion.
  std::string_view body = std::string_view(digits).substr(negative ? 1 : 0);
  if (!IsRealShape(body, true)) return std::nullopt;
  return FromCharsWhole<float>(digits);
}

std::optional<bool> ReadBoolean(std::string_view cell) {
  std::string_view text = TrimWhite(cell);
  if (EqualsIgnoringCase(text, "true")) return true;
  if (EqualsIgnoringCase(text, "false")) return false;
  return std::nullopt;
}

StrictCell<std::int32_t> ParseStrictInteger(std::string_view cell) {
  StrictCell<std::int32_t> out;
  std::string_view digits = cell.substr(!cell.empty() && cell.front() == '-' ? 1 : 0);
  if (digits.empty()) return out;
  for (char c : digits)
    if (!IsDigit(c)) return out;
  // Converts the cell with its sign, so -2147483648 fits while 2147483648 sets outOfRange and
  // leaves no value.
  out.value = FromCharsWhole<std::int32_t>(cell, &out.outOfRange);
  return out;
}

StrictCell<float> ParseStrictReal(std::string_view cell) {
  StrictCell<float> out;
  std::string_view body = cell.substr(!cell.empty() && cell.front() == '-' ? 1 : 0);
  if (!IsRealShape(body, false)) return out;
  // The shape is already known to be good, so a failure here concerns range, as with "1e99".
  out.value = FromCharsWhole<float>(cell, &out.outOfRange);
  return out;
}

std::optional<bool> ParseStrictBoolean(std::string_view cell) {
  if (cell == "True") return true;
  if (cell == "False") return false;
  return std::nullopt;
}
