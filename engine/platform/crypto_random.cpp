/*
 * Fills buffers from the system's random sources or from a script. NextUInt64 draws its eight
 * bytes through the virtual Fill, so a scripted source determines the numbers too.
 */
#include "engine/platform/crypto_random.hpp"

#include <fcntl.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <random>

namespace engine {

namespace {

bool ReadUrandom(std::span<std::uint8_t> out) {
  int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < out.size()) {
    ssize_t n = ::read(fd, out.data() + done, out.size() - done);
    // A signal may interrupt the read before any byte arrives; that is retried, while end of file
    // or another error ends the loop.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return done == out.size();
}

}  // namespace

std::uint64_t CryptoRandom::NextUInt64() {
  std::uint8_t bytes[8];
  Fill(bytes);
  std::uint64_t value = 0;
  // The first byte ends up highest: a script holding just 01 gives 0x0100000000000000.
  for (std::uint8_t b : bytes) value = (value << 8) | b;
  return value;
}

void SystemCryptoRandom::Fill(std::span<std::uint8_t> out) {
  if (out.empty()) return;
  bool filled = true;
  for (std::size_t at = 0; at < out.size() && filled;) {
    // RAND_bytes takes an int length, so larger buffers are filled in pieces.
    int n = static_cast<int>(std::min<std::size_t>(out.size() - at, INT_MAX));
    filled = RAND_bytes(out.data() + at, n) == 1;
    at += static_cast<std::size_t>(n);
  }
  // The fallback rewrites the whole buffer, including pieces already filled.
  if (filled || ReadUrandom(out)) return;
  std::random_device device;
  for (auto& b : out) b = static_cast<std::uint8_t>(device());
}

void ScriptedCryptoRandom::Fill(std::span<std::uint8_t> out) {
  for (auto& b : out) b = next_ < bytes_.size() ? bytes_[next_++] : 0;
}

}  // namespace engine
