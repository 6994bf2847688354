/*
 * Checks AES and triple DES in CBC mode from three sides: published vectors, round trips over many
 * lengths, and inputs that must be refused. The vectors pin the actual cipher bytes, which a round
 * trip alone cannot do, since an encryptor and decryptor with the same mistake would still agree.
 * The round trips cover the padding arithmetic around block edges. The failure cases look for a
 * fragment of the message, so each shows that the intended check refused the input.
 */
#include "engine/platform/cipher.hpp"

#include <gtest/gtest.h>

#include "tests/engine/platform/hex.hpp"

namespace engine {
namespace {

using test::FromHex;
using test::ToHex;

using CipherFn = Result<Bytes> (*)(std::span<const std::uint8_t>, std::span<const std::uint8_t>,
                                   std::span<const std::uint8_t>);

// The function pointers let one loop run both ciphers; they take key, IV and text in that order.
// Key, IV and texts are written in hex.
struct KnownAnswer {
  const char* name;
  CipherFn encrypt;
  CipherFn decrypt;
  const char* key;
  const char* iv;
  const char* plain;
  const char* cipher;  // without the padding block, which the vectors do not include
};

// AES: NIST SP 800-38A F.2.1, F.2.3, F.2.5 (first two blocks).
// 3DES: FIPS 81's DES-CBC example, with all three keys (or both) equal so EDE is single DES;
// and SP 800-67's three-key example, whose first block under a zero IV is the ECB block.
const KnownAnswer kKnownAnswers[] = {
    {"AES-128", AesCbcEncrypt, AesCbcDecrypt, "2b7e151628aed2a6abf7158809cf4f3c",
     "000102030405060708090a0b0c0d0e0f", "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51",
     "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"},
    {"AES-192", AesCbcEncrypt, AesCbcDecrypt, "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "000102030405060708090a0b0c0d0e0f", "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51",
     "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"},
    {"AES-256", AesCbcEncrypt, AesCbcDecrypt, "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "000102030405060708090a0b0c0d0e0f", "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51",
     "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"},
    {"3DES 3-key equal", TripleDesCbcEncrypt, TripleDesCbcDecrypt,
     "0123456789abcdef0123456789abcdef0123456789abcdef", "1234567890abcdef",
     "4e6f77206973207468652074696d6520666f7220616c6c20", "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"},
    {"3DES 2-key equal", TripleDesCbcEncrypt, TripleDesCbcDecrypt, "0123456789abcdef0123456789abcdef",
     "1234567890abcdef", "4e6f77206973207468652074696d6520666f7220616c6c20",
     "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"},
    {"3DES 3-key", TripleDesCbcEncrypt, TripleDesCbcDecrypt, "0123456789abcdef23456789abcdef01456789abcdef0123",
     "0000000000000000", "54686520717566636b2062726f776e20666f78206a756d70", "a826fd8ce53b855f"},
};

TEST(CipherTest, KnownAnswersAndPkcs7PaddingBlock) {
  for (const auto& k : kKnownAnswers) {
    Bytes key = FromHex(k.key);
    Bytes iv = FromHex(k.iv);
    Bytes plain = FromHex(k.plain);
    // A vector may cover less than the plain text: the last one gives 8 bytes of cipher text for
    // 24 bytes of plain text.
    std::string expected = k.cipher;
    Result<Bytes> encrypted = k.encrypt(key, iv, plain);
    ASSERT_TRUE(encrypted.ok()) << k.name << ": " << encrypted.error();
    // In CBC the IV is one block long, so its size gives the block size: 16 for AES, 8 for triple
    // DES.
    std::size_t block = iv.size();
    // The plain text is whole blocks, so PKCS#7 adds one full block of padding.
    EXPECT_EQ(encrypted->size(), plain.size() + block) << k.name;
    // Compares only as many hex digits as the vector has, which leaves out the padding block and
    // any blocks the vector does not list.
    EXPECT_EQ(ToHex(*encrypted).substr(0, expected.size()), expected) << k.name;
    // Decrypts the full output, padding included, because the decryptor checks and strips it.
    Result<Bytes> decrypted = k.decrypt(key, iv, *encrypted);
    ASSERT_TRUE(decrypted.ok()) << k.name << ": " << decrypted.error();
    EXPECT_EQ(*decrypted, plain) << k.name;
  }
}

TEST(CipherTest, RoundTripsEveryLengthAroundABlock) {
  Bytes aesKey = FromHex("00409c63d0243109bd5b24f2db8e7218a2f4230f377e400e");
  Bytes aesIv(16, 0x42);
  Bytes desKey = FromHex("0123456789abcdeffedcba987654321089abcdef01234567");
  Bytes desIv(8, 0x24);
  // From 0 to 33 passes two AES block edges and four of triple DES. Padding always adds at least
  // one byte, so 15 bytes become 16 under AES, 16 become 32, and an empty text becomes one full
  // block.
  for (std::size_t n = 0; n <= 33; ++n) {
    Bytes plain(n);
    // The largest value is 32 * 7 = 224, so the bytes never wrap and all differ; a swapped or
    // shifted block cannot go unnoticed.
    for (std::size_t i = 0; i < n; ++i) plain[i] = static_cast<std::uint8_t>(i * 7);
    Result<Bytes> aes = AesCbcEncrypt(aesKey, aesIv, plain);
    Result<Bytes> des = TripleDesCbcEncrypt(desKey, desIv, plain);
    ASSERT_TRUE(aes.ok() && des.ok());
    EXPECT_EQ(aes->size(), (n / 16 + 1) * 16);
    EXPECT_EQ(des->size(), (n / 8 + 1) * 8);
    EXPECT_EQ(*AesCbcDecrypt(aesKey, aesIv, *aes), plain) << n;
    EXPECT_EQ(*TripleDesCbcDecrypt(desKey, desIv, *des), plain) << n;
  }
}

TEST(CipherTest, BadPaddingWrongKeyAndBadSizesAreErrors) {
  Bytes key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
  Bytes iv(16, 0);
  Bytes plain(16, 'p');
  Bytes encrypted = *AesCbcEncrypt(key, iv, plain);
  ASSERT_EQ(encrypted.size(), 32u);

  // The last block is all padding (16 x 0x10). Flipping the first block's last byte flips the
  // padding's last byte to 0x11, a length past the block.
  Bytes badPadding = encrypted;
  // CBC decryption XORs each block with the cipher block before it, so a flipped bit in byte 15
  // flips the same bit in byte 31 of the plain text.
  badPadding[15] ^= 0x01;
  Bytes wrongKey = key;
  // A wrong key turns the last block into noise, which could by chance end in valid padding, such
  // as a single 0x01. The inputs are fixed, so the result is the same on every run, but a changed
  // key or text may need another flipped bit.
  wrongKey[0] ^= 0x80;
  Bytes des3Key(24, 0x11);

  // Each case breaks one thing and keeps the rest valid, so that no other check answers first: the
  // partial block is 20 bytes, one block and 4 over, under a good key and IV.
  struct Case {
    const char* name;
    Result<Bytes> result;
    const char* fragment;
  } cases[] = {
      {"bad padding", AesCbcDecrypt(key, iv, badPadding), "padding"},
      {"wrong key", AesCbcDecrypt(wrongKey, iv, encrypted), "padding"},
      {"partial block", AesCbcDecrypt(key, iv, std::span(encrypted).first(20)), "whole number of blocks"},
      {"empty cipher text", AesCbcDecrypt(key, iv, {}), "whole number of blocks"},
      {"AES key of 15", AesCbcEncrypt(std::span(key).first(15), iv, plain), "key length 15"},
      {"AES key of 20", AesCbcDecrypt(Bytes(20, 1), iv, encrypted), "key length 20"},
      {"AES IV of 8", AesCbcEncrypt(key, Bytes(8, 0), plain), "IV must be 16"},
      {"3DES key of 8", TripleDesCbcEncrypt(Bytes(8, 1), Bytes(8, 0), plain), "key length 8"},
      {"3DES IV of 16", TripleDesCbcEncrypt(des3Key, Bytes(16, 0), plain), "IV must be 8"},
  };
  for (const auto& c : cases) {
    ASSERT_FALSE(c.result.ok()) << c.name;
    EXPECT_NE(c.result.error().find(c.fragment), std::string::npos) << c.name << ": " << c.result.error();
  }
}

}  // namespace
}  // namespace engine
