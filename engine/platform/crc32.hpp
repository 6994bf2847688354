#pragma once
// CRC-32 as zip and PNG use it (the reflected IEEE 802.3 polynomial), through zlib.
#include <cstdint>
#include <span>

namespace engine {

std::uint32_t Crc32(std::span<const std::uint8_t> data);

}  // namespace engine
