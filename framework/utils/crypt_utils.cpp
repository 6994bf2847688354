/*
 * Wraps the engine's digests, checksums and block ciphers for callers that work with text, bytes
 * or files. Text encryption scrambles, encrypts and then encodes as Base64; decryption undoes
 * these steps in reverse. The C and T ciphers share that path and differ in the cipher function
 * and the scramble constants passed in. An asynchronous MD5 lives in a component on its own
 * object, which starts a worker, polls it in Update, then destroys its object and calls back.
 */
#include "framework/utils/crypt_utils.hpp"

#include <array>
#include <charconv>
#include <fstream>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/base64.hpp"
#include "engine/platform/cipher.hpp"
#include "engine/platform/crc32.hpp"
#include "engine/platform/digest.hpp"
#include "framework/io/utf8.hpp"

namespace {

// The byte scrambles run before encryption and after decryption: even positions with the
// first constant, odd ones with the second.
struct Scramble {
  std::uint8_t even;
  std::uint8_t odd;
};
// Text encrypted with one pair of constants can be restored only with the same pair, so changing a
// value makes existing ciphertexts unreadable.
constexpr Scramble kScrambleC{0x5A, 0xC3};
constexpr Scramble kScrambleT{0x96, 0x2D};

// XOR is its own inverse, so the same call scrambles and restores. With kScrambleC, 0x41 at index
// 0 becomes 0x1B, and a second pass gives 0x41 again. The position counts from the start of the
// buffer, so a buffer must be processed whole.
void Apply(engine::Bytes& bytes, Scramble scramble) {
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= (i % 2 == 0) ? scramble.even : scramble.odd;
}

std::string Upper(std::string hex) {
  // Touches only a to f, so digits pass through and the locale plays no part.
  for (char& c : hex)
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  return hex;
}

std::optional<engine::Bytes> ReadFile(const std::filesystem::path& path) {
  // Binary mode keeps line endings as they are on disk; translating them would change the
  // checksum.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // The extra parentheses keep this from being parsed as a function declaration. An empty file
  // gives an empty buffer, which differs from the nullopt of a file that does not open.
  engine::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

using BlockCipher = engine::Result<engine::Bytes> (*)(std::span<const std::uint8_t>, std::span<const std::uint8_t>,
                                                      std::span<const std::uint8_t>);

engine::Result<std::string> EncryptText(std::string_view content, std::string_view pw, std::string_view iv,
                                        BlockCipher cipher, Scramble scramble) {
  engine::Bytes bytes(content.begin(), content.end());
  // Runs on the plain bytes, before the cipher, so DecryptText must apply it after the cipher.
  Apply(bytes, scramble);
  engine::Result<engine::Bytes> sealed = cipher(engine::AsBytes(pw), engine::AsBytes(iv), bytes);
  if (!sealed) return engine::Fail(sealed.error());
  // The ciphertext is arbitrary bytes, so Base64 makes it fit for text storage.
  return engine::Base64Encode(*sealed);
}

engine::Result<std::string> DecryptText(std::string_view content, std::string_view pw, std::string_view iv,
                                        BlockCipher cipher, Scramble scramble) {
  engine::Result<engine::Bytes> sealed = engine::Base64Decode(content);
  if (!sealed) return engine::Fail("the text is not Base64: " + sealed.error());
  engine::Result<engine::Bytes> bytes = cipher(engine::AsBytes(pw), engine::AsBytes(iv), *sealed);
  if (!bytes) return engine::Fail(bytes.error());
  // Reached only after the cipher succeeded; errors from Base64 or the cipher have already
  // returned.
  Apply(*bytes, scramble);
  return DecodeUtf8(*bytes);
}

// Sets known to true exactly when a value is returned, so callers may dereference the result after
// checking known.
std::optional<CryptUtils::EncryptType> TypeFromText(std::string_view type, bool& known) {
  known = true;
  if (type == "C") return CryptUtils::EncryptType::C;
  if (type == "T") return CryptUtils::EncryptType::T;
  if (type == "N") return CryptUtils::EncryptType::N;
  int number = 0;
  auto [end, error] = std::from_chars(type.data(), type.data() + type.size(), number);
  // The whole text must be a number: "2" gives T, while "2x", "+2" and "" are unknown. A number
  // without an enumerator, such as "9", still counts as known and leads to the empty text in
  // Encrypt and Decrypt.
  if (error == std::errc() && end == type.data() + type.size() && !type.empty())
    return static_cast<CryptUtils::EncryptType>(number);
  known = false;
  return std::nullopt;
}

}  // namespace

std::string CryptUtils::Md5(std::span<const std::uint8_t> bytes) { return Upper(engine::Md5Hex(bytes)); }
std::string CryptUtils::Md5(std::string_view text) { return Md5(engine::AsBytes(text)); }
std::optional<std::string> CryptUtils::Md5FromFile(const std::filesystem::path& path) {
  std::optional<std::string> hex = engine::Md5FileHex(path);
  if (!hex) return std::nullopt;
  return Upper(*hex);
}

std::int32_t CryptUtils::CRC32(std::span<const std::uint8_t> bytes) {
  // Keeps the 32 bits and changes only the reading: 0xFFFFFFFF becomes -1.
  return static_cast<std::int32_t>(engine::Crc32(bytes));
}
std::int32_t CryptUtils::CRC32(std::string_view text) { return CRC32(engine::AsBytes(text)); }
std::optional<std::int32_t> CryptUtils::CRC32FromFile(const std::filesystem::path& path) {
  // Loads the whole file into memory before hashing, so the cost grows with the file size.
  std::optional<engine::Bytes> bytes = ReadFile(path);
  if (!bytes) return std::nullopt;
  return CRC32(*bytes);
}

std::string CryptUtils::CRC32Base64(std::span<const std::uint8_t> bytes) {
  // Back to unsigned, so that the shifts below bring in zeros and not copies of the sign bit.
  const auto crc = static_cast<std::uint32_t>(CRC32(bytes));
  // Picking bytes by shifts fixes the order whatever the machine's own. The CRC 0xCBF43926 gives
  // 26 39 F4 CB, encoded as "Jjn0yw==".
  const std::array<std::uint8_t, 4> little{static_cast<std::uint8_t>(crc), static_cast<std::uint8_t>(crc >> 8),
                                           static_cast<std::uint8_t>(crc >> 16), static_cast<std::uint8_t>(crc >> 24)};
  return engine::Base64Encode(little);
}
std::string CryptUtils::CRC32Base64(std::string_view text) { return CRC32Base64(engine::AsBytes(text)); }
std::optional<std::string> CryptUtils::CRC32Base64FromFile(const std::filesystem::path& path) {
  std::optional<engine::Bytes> bytes = ReadFile(path);
  if (!bytes) return std::nullopt;
  return CRC32Base64(*bytes);
}

engine::Result<std::string> CryptUtils::EncryptC(std::string_view content, std::string_view pw, std::string_view iv) {
  return EncryptText(content, pw, iv, &engine::TripleDesCbcEncrypt, kScrambleC);
}
engine::Result<std::string> CryptUtils::DecryptC(std::string_view content, std::string_view pw, std::string_view iv) {
  return DecryptText(content, pw, iv, &engine::TripleDesCbcDecrypt, kScrambleC);
}
engine::Result<std::string> CryptUtils::EncryptT(std::string_view content, std::string_view pw, std::string_view iv) {
  return EncryptText(content, pw, iv, &engine::AesCbcEncrypt, kScrambleT);
}
engine::Result<std::string> CryptUtils::DecryptT(std::string_view content, std::string_view pw, std::string_view iv) {
  return DecryptText(content, pw, iv, &engine::AesCbcDecrypt, kScrambleT);
}

engine::Result<std::string> CryptUtils::Encrypt(std::string_view content, std::string_view pw, std::string_view iv,
                                                EncryptType type) {
  switch (type) {
    case EncryptType::C: return EncryptC(content, pw, iv);
    case EncryptType::T: return EncryptT(content, pw, iv);
    // Here pw and iv are ignored and need not be valid.
    case EncryptType::N: return std::string(content);
  }
  // Reached by values outside the enumeration, which the numeric text form can produce; the result
  // is a success holding an empty text.
  return std::string();
}

engine::Result<std::string> CryptUtils::Decrypt(std::string_view content, std::string_view pw, std::string_view iv,
                                                EncryptType type) {
  switch (type) {
    case EncryptType::C: return DecryptC(content, pw, iv);
    case EncryptType::T: return DecryptT(content, pw, iv);
    case EncryptType::N: return std::string(content);
  }
  return std::string();
}

engine::Result<std::string> CryptUtils::Encrypt(std::string_view content, std::string_view pw, std::string_view iv,
                                                std::string_view type) {
  bool known = false;
  std::optional<EncryptType> parsed = TypeFromText(type, known);
  // Must return before parsed is dereferenced, since it is empty for an unknown type.
  if (!known) return engine::Fail("unknown cipher type \"" + std::string(type) + "\"");
  return Encrypt(content, pw, iv, *parsed);
}

engine::Result<std::string> CryptUtils::Decrypt(std::string_view content, std::string_view pw, std::string_view iv,
                                                std::string_view type) {
  bool known = false;
  std::optional<EncryptType> parsed = TypeFromText(type, known);
  if (!known) return engine::Fail("unknown cipher type \"" + std::string(type) + "\"");
  return Decrypt(content, pw, iv, *parsed);
}

engine::Result<engine::Bytes> CryptUtils::TripleDESEncrypt(std::span<const std::uint8_t> data, std::string_view key,
                                                           std::string_view iv) {
  // Works on raw bytes without scramble or Base64, so its output is not interchangeable with that
  // of EncryptC.
  return engine::TripleDesCbcEncrypt(engine::AsBytes(key), engine::AsBytes(iv), data);
}
engine::Result<engine::Bytes> CryptUtils::TripleDESDecrypt(std::span<const std::uint8_t> data, std::string_view key,
                                                           std::string_view iv) {
  return engine::TripleDesCbcDecrypt(engine::AsBytes(key), engine::AsBytes(iv), data);
}
engine::Result<engine::Bytes> CryptUtils::AESEncrypt(std::span<const std::uint8_t> data, std::string_view key,
                                                     std::string_view iv) {
  return engine::AesCbcEncrypt(engine::AsBytes(key), engine::AsBytes(iv), data);
}
engine::Result<engine::Bytes> CryptUtils::AESDecrypt(std::span<const std::uint8_t> data, std::string_view key,
                                                     std::string_view iv) {
  return engine::AesCbcDecrypt(engine::AsBytes(key), engine::AsBytes(iv), data);
}

// ---------------------------------------------------------------- off the main thread

void CryptUtils::Md5Asyn(engine::Bytes bytes, Md5Finished onfinished) {
  // The job owns the moved bytes, so the caller's buffer need not outlive the call.
  MD5Thread::Create([bytes = std::move(bytes)] { return Md5(bytes); }, std::move(onfinished));
}

void CryptUtils::Md5FromFileAsyn(std::filesystem::path filePath, Md5Finished onfinished) {
  MD5Thread::Create([path = std::move(filePath)] { return Md5FromFile(path).value_or(std::string()); },
                    std::move(onfinished));
}

CryptUtils::MD5Thread* CryptUtils::MD5Thread::Create(Job job, Md5Finished onfinished) {
  engine::World* world = engine::World::Active();
  // Without an active world no work starts and onfinished is never called.
  if (!world) return nullptr;
  engine::GameObject* object = world->CreateGameObject(kObjectName);
  // The object has to outlast a scene change, or the pending answer would be lost with it.
  world->DontDestroyOnLoad(object);
  auto* md5 = object->AddComponent<MD5Thread>();
  // Start reads job_, so it must be set before Start runs.
  md5->job_ = std::move(job);
  md5->onFinished = std::move(onfinished);
  return md5;
}

void CryptUtils::MD5Thread::Start() {
  // The job is moved out, so it can be started only once.
  if (job_) thread.Start(std::move(job_));
}

void CryptUtils::MD5Thread::Update() {
  std::optional<std::string> result = thread.TakeResult();
  // No result yet means the worker is still busy; the next Update asks again.
  if (!result) return;
  // onFinished is read after this call, so the order relies on Destroy not freeing the component
  // at once. An empty callback is allowed.
  world().Destroy(gameObject());
  if (onFinished) onFinished(*result);
}
