#pragma once
// gzip through zlib. Level files and other packed content arrive gzip-compressed; the
// reader never trusts the header's claims: output stops at a cap fixed by the caller.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/platform/bytes.hpp"
#include "engine/platform/result.hpp"

namespace engine {

inline constexpr std::size_t kDefaultInflateCap = std::size_t{64} << 20;

// Inflates a gzip or zlib stream (the header decides). Concatenated gzip members are joined.
// Corrupt, truncated or trailing-garbage input, or output past maxSize, is a failure; the
// output buffer never grows past maxSize.
Result<Bytes> Inflate(std::span<const std::uint8_t> data, std::size_t maxSize = kDefaultInflateCap);

// Compresses into a gzip stream (level 0-9, -1 for zlib's default).
Bytes Gzip(std::span<const std::uint8_t> data, int level = -1);

}  // namespace engine
