// Hashes and ciphers against known answers, their errors, and the MD5 off the main thread.
#include "framework/utils/crypt_utils.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>

#include "engine/core/world.hpp"
#include "engine/platform/base64.hpp"
#include "tests/engine/testing/frames_until.hpp"

namespace {

TEST(CryptUtilsTest, HashesGiveTheKnownAnswers) {
  struct Case {
    const char* text;
    const char* md5;
    // The checksum is kept as a signed 32-bit number, so one with its top bit set is negative:
    // -873187034 has the same bits as 3421780262 unsigned.
    std::int32_t crc;
    const char* crcBase64;
  } cases[] = {
      {"", "D41D8CD98F00B204E9800998ECF8427E", 0, "AAAAAA=="},
      {"abc", "900150983CD24FB0D6963F7D28E17F72", 891568578, "wkEkNQ=="},
      {"123456789", "25F9E794323B453885F5181F1B624D0B", -873187034, "Jjn0yw=="},
      {"格刃", "A79EA36FA97E09AC04A0188C18542866", 2124342554, "GuWefg=="},
      {"The quick brown fox jumps over the lazy dog", "9E107D9D372BB6826BD81D3542A419D6", 1095738169, "OaNPQQ=="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text = c.text;
    EXPECT_EQ(CryptUtils::Md5(text), c.md5);
    // The text and byte overloads must agree, including on the UTF-8 row.
    EXPECT_EQ(CryptUtils::Md5(engine::AsBytes(text)), c.md5);
    EXPECT_EQ(CryptUtils::CRC32(text), c.crc);
    EXPECT_EQ(CryptUtils::CRC32Base64(text), c.crcBase64);
  }
}

TEST(CryptUtilsTest, FilesHashAsTheirBytesAndAMissingFileIsNoAnswer) {
  engine::World world;
  const auto file = world.resources().paths().persistent / "crc.bin";
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the hashes read the file.
  std::ofstream(file, std::ios::binary) << "123456789";
  EXPECT_EQ(CryptUtils::Md5FromFile(file), std::optional<std::string>("25F9E794323B453885F5181F1B624D0B"));
  EXPECT_EQ(CryptUtils::CRC32FromFile(file), std::optional<std::int32_t>(-873187034));
  EXPECT_EQ(CryptUtils::CRC32Base64FromFile(file), std::optional<std::string>("Jjn0yw=="));
  // Lies in the directory created above, so the file itself is the only thing missing. Failure is
  // an empty optional, which cannot be taken for a hash or for a checksum of 0.
  const auto missing = file.parent_path() / "missing.bin";
  EXPECT_FALSE(CryptUtils::Md5FromFile(missing).has_value());
  EXPECT_FALSE(CryptUtils::CRC32FromFile(missing).has_value());
  EXPECT_FALSE(CryptUtils::CRC32Base64FromFile(missing).has_value());
}

// 24 characters, the length of a three-part Triple DES key; the IV below has 8, one DES block.
constexpr const char* kDesKey = "0123456789abcdefghijklmn";
constexpr const char* kDesIv = "12345678";
// 16 characters select AES-128, and the IV matches AES's 16-byte block. The 32-character key in
// the test below selects AES-256.
constexpr const char* kAesKey = "0123456789abcdef";
constexpr const char* kAesIv = "abcdef9876543210";

TEST(CryptUtilsTest, CiphersGiveTheKnownAnswersAndReadThemBack) {
  struct Case {
    const char* name;
    CryptUtils::EncryptType type;
    const char* key;
    const char* iv;
    // The expected Base64 text. A round trip alone would still pass if both directions changed
    // together; this fixed answer also catches a change that would make previously encrypted data
    // unreadable.
    const char* sealed;
  } cases[] = {
      {"C", CryptUtils::EncryptType::C, kDesKey, kDesIv, "LRNqXA0PaIasVNnAMI766Q=="},
      {"T", CryptUtils::EncryptType::T, kAesKey, kAesIv, "sZh6+OVmXuZ6UIoXWx91NM=="},
      {"T with AES-256", CryptUtils::EncryptType::T, "0123456789abcdef0123456789abcdef", kAesIv,
       "XjVqo72hEBJuc8Du0AWnIw=="},
  };
  // The two Chinese characters take 3 bytes each in UTF-8, so this is 12 bytes, not a whole number
  // of 8-byte or 16-byte blocks, and the round trip covers padding as well.
  const std::string text = "格刃 hello";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Result<std::string> sealed = CryptUtils::Encrypt(text, c.key, c.iv, c.type);
    ASSERT_TRUE(sealed.ok()) << sealed.error();
    EXPECT_EQ(*sealed, c.sealed);
    engine::Result<std::string> opened = CryptUtils::Decrypt(*sealed, c.key, c.iv, c.type);
    ASSERT_TRUE(opened.ok()) << opened.error();
    EXPECT_EQ(*opened, text);
  }
  // The block ciphers on their own, without the scramble.
  EXPECT_EQ(engine::Base64Encode(*CryptUtils::AESEncrypt(engine::AsBytes("hello"), kAesKey, kAesIv)),
            "rkbumbtCClkN+Jkds7bQJw==");
  // Five bytes are padded to one 8-byte block, hence 12 Base64 characters; AES pads the same text
  // to 16 bytes and 24 characters.
  EXPECT_EQ(engine::Base64Encode(*CryptUtils::TripleDESEncrypt(engine::AsBytes("hello"), kDesKey, kDesIv)),
            "3CMFlXFHZBQ=");
}

TEST(CryptUtilsTest, ABadKeyIvOrTextIsAnErrorNotAnEmptyText) {
  // Made with the right keys, so in the wrong-key rows the key is the only thing at fault.
  const std::string sealedC = *CryptUtils::EncryptC("secret", kDesKey, kDesIv);
  const std::string sealedT = *CryptUtils::EncryptT("secret", kAesKey, kAesIv);
  // The two IV rows swap the ciphers' IVs: 16 characters are too long for C, and 8 are too short
  // for T. The wrong keys have a valid length, so a length check cannot catch them; the failure
  // has to show in the decrypted data. Type names must match exactly, so "t" and " 2" are errors.
  struct Case {
    const char* name;
    engine::Result<std::string> result;
  } cases[] = {
      {"C short key", CryptUtils::EncryptC("x", "short", kDesIv)},
      {"C long IV", CryptUtils::EncryptC("x", kDesKey, kAesIv)},
      {"T empty key", CryptUtils::EncryptT("x", "", kAesIv)},
      {"T short IV", CryptUtils::EncryptT("x", kAesKey, kDesIv)},
      {"C not Base64", CryptUtils::DecryptC("not base64!", kDesKey, kDesIv)},
      {"T not a ciphertext", CryptUtils::DecryptT("aGVsbG8=", kAesKey, kAesIv)},
      {"C wrong key", CryptUtils::DecryptC(sealedC, "nmlkjihgfedcba9876543210", kDesIv)},
      {"T wrong key", CryptUtils::DecryptT(sealedT, "fedcba9876543210", kAesIv)},
      {"unknown type name", CryptUtils::Encrypt("x", kAesKey, kAesIv, "t")},
      {"type name with a space", CryptUtils::Decrypt("x", kAesKey, kAesIv, " 2")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The message reads the value only when there is one, because a failed result has no text to
    // dereference.
    EXPECT_FALSE(c.result.ok()) << "got \"" << (c.result.ok() ? *c.result : std::string()) << "\"";
    if (!c.result.ok()) {
      EXPECT_FALSE(c.result.error().empty());
    }
  }
}

// A type can be given by name or by number: "T" and "2" encrypt alike, while "N" and "3" return
// the text unchanged. A number that stands for no type, such as 7, is not an error but a
// successful result with empty text, unlike an unknown name in the test above.
TEST(CryptUtilsTest, TheTypeNamesANumberOrNothing) {
  const std::string sealedT = *CryptUtils::EncryptT("secret", kAesKey, kAesIv);
  struct Case {
    const char* type;
    std::string expected;
  } cases[] = {
      {"T", sealedT}, {"2", sealedT}, {"N", "secret"}, {"3", "secret"}, {"0", ""}, {"7", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    engine::Result<std::string> sealed = CryptUtils::Encrypt("secret", kAesKey, kAesIv, c.type);
    ASSERT_TRUE(sealed.ok()) << sealed.error();
    EXPECT_EQ(*sealed, c.expected);
  }
  EXPECT_EQ(*CryptUtils::Encrypt("secret", "", "", CryptUtils::EncryptType::N), "secret");
  // The cast makes an enum value without a matching case and gets the same empty success as the
  // string "0".
  EXPECT_EQ(*CryptUtils::Encrypt("secret", "", "", static_cast<CryptUtils::EncryptType>(0)), "");
}

TEST(CryptUtilsTest, EachAsynchronousHashGetsItsOwnAnswerOnTheMainThread) {
  engine::World world;
  std::map<std::string, std::string> answers;
  CryptUtils::Md5Asyn(engine::Bytes{'a', 'b', 'c'}, [&](const std::string& md5) { answers["abc"] = md5; });
  // 4 << 20 is 4194304 bytes. The answers are stored by name, so it does not matter which hash
  // finishes first.
  CryptUtils::Md5Asyn(engine::Bytes(4 << 20, 'x'), [&](const std::string& md5) { answers["big"] = md5; });
  CryptUtils::Md5FromFileAsyn(world.resources().paths().persistent / "missing.gif",
                              [&](const std::string& md5) { answers["missing"] = md5; });
  // One object per call, the missing file included, so the requests do not share a worker object.
  EXPECT_EQ(world.FindObjectsOfType<CryptUtils::MD5Thread>().size(), 3u);
  EXPECT_TRUE(answers.empty()) << "never answered inside the call";
  // The workers finish in their own time, so the test runs frames until three answers are in
  // instead of counting on a fixed number.
  engine::testing::FramesUntil(world, [&answers] { return answers.size() == 3; });
  EXPECT_EQ(answers["abc"], "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(answers["big"], CryptUtils::Md5(engine::Bytes(4 << 20, 'x')));
  // The callback receives a plain string, so failure arrives as empty text here, where the
  // synchronous call returns an empty optional.
  EXPECT_EQ(answers["missing"], "") << "an unreadable file matches no hash";
  world.Frame();
  EXPECT_EQ(world.Find(CryptUtils::MD5Thread::kObjectName), nullptr) << "each object goes with its answer";
}

TEST(CryptUtilsTest, AWorldThatEndsWhileAHashRunsWaitsForIt) {
  // Declared outside the block, so it outlives the world and can still be checked after the world
  // has ended.
  bool answered = false;
  {
    engine::World world;
    // 16 << 20 is 16777216 bytes, enough that the hash is likely to be still running when the
    // block ends one frame later.
    CryptUtils::Md5Asyn(engine::Bytes(16 << 20, 'x'), [&](const std::string&) { answered = true; });
    world.Frame();  // the worker starts at the object's first frame
  }
  // The world's destructor waits for the worker, but the answer is delivered by a frame and no
  // further frame runs.
  EXPECT_FALSE(answered) << "nobody is left to answer; the thread was joined, not abandoned";
}

}  // namespace
