/*
 * Converts between hex text and bytes, two digits per byte with the high half first.
 */
#pragma once
// Hex text to bytes and back, for writing known test vectors legibly.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/bytes.hpp"

namespace engine::test {

inline Bytes FromHex(std::string_view hex) {
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    // Whatever is not 0-9 or a-f is treated as A-F without a check, so callers must pass hex
    // digits only.
    return c - 'A' + 10;
  };
  Bytes out;
  // A digit left without a partner is skipped: "abc" gives the single byte 0xab.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<std::uint8_t>(nibble(hex[i]) << 4 | nibble(hex[i + 1])));
  return out;
}

inline std::string ToHex(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (std::uint8_t b : bytes) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 0xf];
  }
  return hex;
}

}  // namespace engine::test
