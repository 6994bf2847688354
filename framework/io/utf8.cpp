#include "framework/io/utf8.hpp"

#include <cstddef>
#include <cstring>

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

// The bounds of the second byte after a lead byte (Unicode's table of well-formed sequences);
// the bytes after it are always 80..BF. Zero length: not a lead byte.
struct Lead {
  int length;
  std::uint8_t secondLow, secondHigh;
};

Lead LeadOf(std::uint8_t b) {
  if (b <= 0x7F) return {1, 0, 0};
  if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
  if (b == 0xE0) return {3, 0xA0, 0xBF};
  if (b == 0xED) return {3, 0x80, 0x9F};
  if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
  if (b == 0xF0) return {4, 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
  if (b == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

bool IsContinuation(std::uint8_t b) { return b >= 0x80 && b <= 0xBF; }

// Appends the well-formed sequence at `i` or one U+FFFD for its maximal ill-formed subpart;
// yields how many bytes were consumed.
std::size_t TakeOne(std::span<const std::uint8_t> bytes, std::size_t i, std::string& out) {
  const Lead lead = LeadOf(bytes[i]);
  if (lead.length == 0) {
    out += kReplacement;
    return 1;
  }
  std::size_t n = 1;
  for (; n < static_cast<std::size_t>(lead.length); ++n) {
    if (i + n >= bytes.size()) break;
    const std::uint8_t b = bytes[i + n];
    const bool fits = n == 1 ? (b >= lead.secondLow && b <= lead.secondHigh) : IsContinuation(b);
    if (!fits) break;
  }
  if (n == static_cast<std::size_t>(lead.length))
    out.append(reinterpret_cast<const char*>(bytes.data() + i), n);
  else
    out += kReplacement;
  return n;
}

// The end of the run of ASCII bytes from `i`.
std::size_t AsciiRunEnd(std::span<const std::uint8_t> bytes, std::size_t i) {
  while (i < bytes.size() && bytes[i] < 0x80) ++i;
  return i;
}

}  // namespace

bool IsAscii(std::string_view text) {
  // Eight bytes at a time: any high bit in the word is a byte from 0x80 up.
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    if (word & 0x8080808080808080ull) return false;
  }
  for (; i < text.size(); ++i)
    if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
  return true;
}

std::string DecodeUtf8(std::span<const std::uint8_t> bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    // ASCII runs, most of any text, are copied whole.
    if (const std::size_t end = AsciiRunEnd(bytes, i); end > i) {
      out.append(reinterpret_cast<const char*>(bytes.data() + i), end - i);
      i = end;
      continue;
    }
    i += TakeOne(bytes, i, out);
  }
  return out;
}

std::string EncodeUtf8(std::string_view text) {
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const bool loneSurrogate = bytes[i] == 0xED && i + 2 < bytes.size() && bytes[i + 1] >= 0xA0 && bytes[i + 1] <= 0xBF && IsContinuation(bytes[i + 2]);
    if (loneSurrogate) {
      out += kReplacement;
      i += 3;
      continue;
    }
    i += TakeOne(bytes, i, out);
  }
  return out;
}
