#include "engine/platform/crc32.hpp"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace engine {

std::uint32_t Crc32(std::span<const std::uint8_t> data) {
  uLong crc = crc32(0L, Z_NULL, 0);
  const std::uint8_t* at = data.data();
  std::size_t left = data.size();
  // zlib takes a uInt length: feed anything larger in pieces.
  while (left > 0) {
    const std::size_t piece = std::min<std::size_t>(left, std::numeric_limits<uInt>::max());
    crc = crc32(crc, at, static_cast<uInt>(piece));
    at += piece;
    left -= piece;
  }
  return static_cast<std::uint32_t>(crc);
}

}  // namespace engine
