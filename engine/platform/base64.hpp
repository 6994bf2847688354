#pragma once
// Base64 (the standard alphabet, "=" padded) through OpenSSL. Decoding is strict: the text
// must be whole groups of four from the alphabet, with "=" only as the final padding.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/bytes.hpp"
#include "engine/platform/result.hpp"

namespace engine {

std::string Base64Encode(std::span<const std::uint8_t> data);
Result<Bytes> Base64Decode(std::string_view text);

}  // namespace engine
