/*
 * Converts both ways with OpenSSL's one-shot block calls, which take int lengths and know nothing
 * of this code's strict rules. Length, alphabet and padding are therefore checked here before
 * decoding, and the output is trimmed to the real byte count afterwards.
 */
#include "engine/platform/base64.hpp"

#include <openssl/evp.h>

#include <climits>

namespace engine {

namespace {

bool InAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> data) {
  if (data.empty()) return {};
  // Keeps the encoded length within an int. Such oversized input gives an empty string, the same
  // result as empty input.
  if (data.size() > static_cast<std::size_t>(INT_MAX) / 4 * 3) return {};
  // 5 bytes need (5 + 2) / 3 * 4 = 8 characters, plus one for the NUL that resize drops below.
  std::string out((data.size() + 2) / 3 * 4 + 1, '\0');  // EVP_EncodeBlock adds a NUL
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(), static_cast<int>(data.size()));
  out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return out;
}

Result<Bytes> Base64Decode(std::string_view text) {
  if (text.empty()) return Bytes{};
  if (text.size() % 4 != 0) return Fail("base64: length " + std::to_string(text.size()) + " is not a multiple of 4");
  if (text.size() > static_cast<std::size_t>(INT_MAX)) return Fail("base64: text too large");
  std::size_t padding = 0;
  // The text holds at least four characters here, so looking two from the end is in range. "TQ=="
  // has padding 2: three bytes are decoded and one is kept.
  if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  for (std::size_t i = 0; i < text.size() - padding; ++i)
    if (!InAlphabet(text[i])) return Fail("base64: invalid character at " + std::to_string(i));

  Bytes out(text.size() / 4 * 3);
  int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                          static_cast<int>(text.size()));
  if (n < 0) return Fail("base64: invalid text");
  // EVP_DecodeBlock counts the bytes the "=" padding stands for; they are not data.
  out.resize(static_cast<std::size_t>(n) - padding);
  return out;
}

}  // namespace engine
