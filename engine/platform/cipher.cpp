/*
 * Puts four public functions over one routine, Run, which does all checking and both directions.
 * Each function picks the OpenSSL cipher from the key length and passes null for a length it does
 * not support, which Run turns into a failure.
 */
#include "engine/platform/cipher.hpp"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <string>

namespace engine {

namespace {

// Lets unique_ptr release the context on every return path of Run.
struct CipherContextFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

const EVP_CIPHER* AesFor(std::size_t keySize) {
  switch (keySize) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
  }
}

const EVP_CIPHER* TripleDesFor(std::size_t keySize) {
  switch (keySize) {
    case 16: return EVP_des_ede_cbc();
    case 24: return EVP_des_ede3_cbc();
    default: return nullptr;
  }
}

// The cipher must have been chosen from key.size(), since OpenSSL gets only a pointer to the key
// and reads as many bytes as the cipher needs. The name serves only for error messages.
Result<Bytes> Run(const char* name, const EVP_CIPHER* cipher, std::span<const std::uint8_t> key,
                  std::span<const std::uint8_t> iv, std::span<const std::uint8_t> input, bool encrypt) {
  std::string what = std::string(name) + (encrypt ? " encrypt" : " decrypt");
  if (cipher == nullptr) return Fail(what + ": unsupported key length " + std::to_string(key.size()));
  auto ivSize = static_cast<std::size_t>(EVP_CIPHER_get_iv_length(cipher));
  // The IV is passed as a bare pointer too, so a shorter one would be read past its end.
  if (iv.size() != ivSize)
    return Fail(what + ": IV must be " + std::to_string(ivSize) + " bytes, got " + std::to_string(iv.size()));
  auto block = static_cast<std::size_t>(EVP_CIPHER_get_block_size(cipher));
  // Padding adds at least one byte, so even an empty plain text encrypts to one full block. Empty
  // input can therefore never be a valid encrypted text.
  if (!encrypt && (input.empty() || input.size() % block != 0))
    return Fail(what + ": input is not a whole number of blocks");
  // Leaves room for one more block, so the length casts and written + tail stay within an int.
  if (input.size() > static_cast<std::size_t>(INT_MAX) - block) return Fail(what + ": input too large");

  CipherContext ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
    return Fail(what + ": cannot set up the cipher");
  // Padding can add a whole block: with AES, 16 plain bytes become 32 and 5 become 16.
  Bytes out(input.size() + block);
  int written = 0;
  int tail = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
    return Fail(what + ": cipher failed");
  // Writes the last block right after what Update produced. When decrypting, the padding is
  // checked only here, so bytes already in out are discarded if this fails.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1)
    return Fail(what + (encrypt ? ": cipher failed" : ": bad padding (wrong key or damaged data)"));
  out.resize(static_cast<std::size_t>(written + tail));
  return out;
}

}  // namespace

Result<Bytes> AesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                            std::span<const std::uint8_t> plain) {
  return Run("AES-CBC", AesFor(key.size()), key, iv, plain, true);
}

Result<Bytes> AesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                            std::span<const std::uint8_t> encrypted) {
  return Run("AES-CBC", AesFor(key.size()), key, iv, encrypted, false);
}

Result<Bytes> TripleDesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                  std::span<const std::uint8_t> plain) {
  return Run("3DES-CBC", TripleDesFor(key.size()), key, iv, plain, true);
}

Result<Bytes> TripleDesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                  std::span<const std::uint8_t> encrypted) {
  return Run("3DES-CBC", TripleDesFor(key.size()), key, iv, encrypted, false);
}

}  // namespace engine
