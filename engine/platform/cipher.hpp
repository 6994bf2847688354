#pragma once
// Block ciphers in CBC mode with PKCS#7 padding, through OpenSSL, for the encrypted texts the
// game exchanges and keeps. AES takes a 16, 24 or 32 byte key (AES-128/192/256) and a 16 byte
// IV; Triple-DES takes a 24 byte key (three keys) or 16 (two keys, K3 = K1) and an 8 byte IV.
// A wrong key length, a wrong IV length, or a decryption whose padding does not check out is
// a failure; a wrong key almost always shows as bad padding.
#include <cstdint>
#include <span>

#include "engine/platform/bytes.hpp"
#include "engine/platform/result.hpp"

namespace engine {

Result<Bytes> AesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                            std::span<const std::uint8_t> plain);
Result<Bytes> AesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                            std::span<const std::uint8_t> encrypted);

Result<Bytes> TripleDesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                  std::span<const std::uint8_t> plain);
Result<Bytes> TripleDesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                  std::span<const std::uint8_t> encrypted);

}  // namespace engine
