/*
 * Computes MD5 through OpenSSL's EVP interface in two ways: memory is hashed in one update, a file
 * in chunks pulled through a reader callback. Both end in ToHex. Failure is an empty string for
 * memory and an empty optional for files.
 */
#include "engine/platform/digest.hpp"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <memory>

#include "engine/platform/bytes.hpp"

namespace engine {

namespace {

struct DigestContextFree {
  void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextFree>;

// Writes the high half of each byte first and keeps leading zeros, so 0x0a becomes "0a" and a 16
// byte MD5 gives 32 characters.
std::string ToHex(const unsigned char* data, unsigned int size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(size * 2);
  for (unsigned int i = 0; i < size; ++i) {
    hex += kDigits[data[i] >> 4];
    hex += kDigits[data[i] & 0xf];
  }
  return hex;
}

// Feeds `read` until it reports the end; empty if OpenSSL or the reader fails.
template <class Reader>
std::optional<std::string> Md5Of(Reader&& read) {
  DigestContext ctx(EVP_MD_CTX_new());
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) return std::nullopt;
  std::array<unsigned char, 64 * 1024> chunk;
  for (;;) {
    // The reader returns the number of bytes it stored, 0 at the end or a negative number on
    // failure. A short count does not end the loop.
    long n = read(chunk.data(), chunk.size());
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    if (EVP_DigestUpdate(ctx.get(), chunk.data(), static_cast<std::size_t>(n)) != 1) return std::nullopt;
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_DigestFinal_ex(ctx.get(), digest, &size) != 1) return std::nullopt;
  return ToHex(digest, size);
}

}  // namespace

std::string Md5Hex(std::span<const std::uint8_t> data) {
  DigestContext ctx(EVP_MD_CTX_new());
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), digest, &size) != 1)
    return {};
  return ToHex(digest, size);
}

std::string Md5Hex(std::string_view text) { return Md5Hex(AsBytes(text)); }

std::optional<std::string> Md5FileHex(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return Md5Of([&in](unsigned char* buffer, std::size_t size) -> long {
    in.read(reinterpret_cast<char*>(buffer), static_cast<std::streamsize>(size));
    // Only bad() counts as failure, because the last short read also sets the fail bit. A file of
    // 100000 bytes gives 65536, then 34464, then 0.
    if (in.bad()) return -1;
    return static_cast<long>(in.gcount());
  });
}

}  // namespace engine
