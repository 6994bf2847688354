#pragma once
// How one cell of a table text becomes a value, in two strengths:
//  - the loader's reading (Read...Cell): lenient, and a cell that does not read gets the type's
//    default (0, 0, false) without a word, as the table format has it;
//  - the authoring form (ParseStrict...): the one written form the table tool accepts, so a
//    shipped cell never depends on the lenient rules.
// Numbers are read locale-free with "." as the decimal point, reals straight to float32.
#include <cstdint>
#include <optional>
#include <string_view>

// Loader forms.
//  integer: signed 32-bit decimal; surrounding white space and one leading "+" or "-" allowed;
//           anything else (a decimal point, an overflow) does not read.
//  real:    float32 decimal; surrounding white space, a sign, a decimal point, an exponent and
//           "," digit-group separators between the digits of the integral part ("1,000.5")
//           allowed; infinities, NaN and values outside the float range do not read.
//  boolean: "True" or "False" in any letter case, surrounding white space allowed.
std::optional<std::int32_t> ReadInteger(std::string_view cell);
std::optional<float> ReadReal(std::string_view cell);
std::optional<bool> ReadBoolean(std::string_view cell);

inline std::int32_t ReadIntegerCell(std::string_view cell) { return ReadInteger(cell).value_or(0); }
inline float ReadRealCell(std::string_view cell) { return ReadReal(cell).value_or(0.0f); }
inline bool ReadBooleanCell(std::string_view cell) { return ReadBoolean(cell).value_or(false); }

// Authoring forms (no white space anywhere, no "+", no group separators):
//  integer: -?[0-9]+ within the 32-bit range;
//  real:    -?[0-9]+(.[0-9]+)?([eE][+-]?[0-9]+)? within the float range (no underflow to 0);
//  boolean: exactly "True" or "False".
// Each strict form reads to the same value through the loader form. `outOfRange` tells a
// well-formed number too large (or too small) for its type from a malformed cell.
template <class T>
struct StrictCell {
  std::optional<T> value;
  bool outOfRange = false;
};
StrictCell<std::int32_t> ParseStrictInteger(std::string_view cell);
StrictCell<float> ParseStrictReal(std::string_view cell);
std::optional<bool> ParseStrictBoolean(std::string_view cell);
