#pragma once
// MD5 digests as lower-case hex, for content checks and the signatures the game's
// services expect. Not for anything that must resist an attacker.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

std::string Md5Hex(std::span<const std::uint8_t> data);
std::string Md5Hex(std::string_view text);
// Empty when the file cannot be opened or read to the end.
std::optional<std::string> Md5FileHex(const std::filesystem::path& file);

}  // namespace engine
