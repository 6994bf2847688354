#pragma once
// UTF-8 as the byte stream reads and writes it: no byte-order mark, and every ill-formed part
// replaced by U+FFFD (one replacement per maximal ill-formed subpart, as Unicode recommends).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Bytes read from a stream, as valid UTF-8.
std::string DecodeUtf8(std::span<const std::uint8_t> bytes);

// A text to be written, as valid UTF-8. A surrogate encoded on its own (ED A0..BF xx, the UTF-8
// form of an unpaired UTF-16 surrogate) becomes one U+FFFD; other ill-formed parts as above.
std::string EncodeUtf8(std::string_view text);

// Whether every byte is below 0x80: such a text is valid UTF-8 and both functions keep it.
bool IsAscii(std::string_view text);
