#pragma once
// Hashes and the two string ciphers of the framework.
//  - MD5 as 32 upper-case hexadecimal digits; CRC-32 (zip, PNG) as a signed 32-bit int, and
//    as the Base64 of its four bytes, least significant first.
//  - Cipher C: the UTF-8 bytes scrambled byte by byte, Triple-DES (CBC, PKCS#7), Base64.
//    Cipher T: the same with AES and its own scramble. The caller supplies key and IV as
//    ASCII text (none is kept here); a key or IV the cipher does not take, a text that is
//    not Base64 or not a ciphertext under that key gives an error, never a quiet "".
//  - The MD5 of bytes or of a file off the main thread, answered on the main thread.
// Texts are hashed as their UTF-8 bytes.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/platform/bytes.hpp"
#include "engine/platform/result.hpp"
#include "engine/platform/worker_thread.hpp"

class CryptUtils {
 public:
  enum class EncryptType { C = 1, T = 2, N = 3 };
  using Md5Finished = std::function<void(const std::string&)>;

  static std::string Md5(std::span<const std::uint8_t> bytes);
  static std::string Md5(std::string_view text);
  // Empty when the file cannot be read.
  static std::optional<std::string> Md5FromFile(const std::filesystem::path& path);

  static std::int32_t CRC32(std::span<const std::uint8_t> bytes);
  static std::int32_t CRC32(std::string_view text);
  static std::optional<std::int32_t> CRC32FromFile(const std::filesystem::path& path);
  static std::string CRC32Base64(std::span<const std::uint8_t> bytes);
  static std::string CRC32Base64(std::string_view text);
  static std::optional<std::string> CRC32Base64FromFile(const std::filesystem::path& path);

  static engine::Result<std::string> EncryptC(std::string_view content, std::string_view pw, std::string_view iv);
  static engine::Result<std::string> DecryptC(std::string_view content, std::string_view pw, std::string_view iv);
  static engine::Result<std::string> EncryptT(std::string_view content, std::string_view pw, std::string_view iv);
  static engine::Result<std::string> DecryptT(std::string_view content, std::string_view pw, std::string_view iv);
  // C, T, or N (the content unchanged); any other value gives the empty text.
  static engine::Result<std::string> Encrypt(std::string_view content, std::string_view pw, std::string_view iv,
                                             EncryptType type);
  static engine::Result<std::string> Decrypt(std::string_view content, std::string_view pw, std::string_view iv,
                                             EncryptType type);
  // The type by its name ("C", "T", "N", case-sensitive) or its number as decimal text;
  // anything else is an error.
  static engine::Result<std::string> Encrypt(std::string_view content, std::string_view pw, std::string_view iv,
                                             std::string_view type);
  static engine::Result<std::string> Decrypt(std::string_view content, std::string_view pw, std::string_view iv,
                                             std::string_view type);

  static engine::Result<engine::Bytes> TripleDESEncrypt(std::span<const std::uint8_t> data, std::string_view key,
                                                        std::string_view iv);
  static engine::Result<engine::Bytes> TripleDESDecrypt(std::span<const std::uint8_t> data, std::string_view key,
                                                        std::string_view iv);
  static engine::Result<engine::Bytes> AESEncrypt(std::span<const std::uint8_t> data, std::string_view key,
                                                  std::string_view iv);
  static engine::Result<engine::Bytes> AESDecrypt(std::span<const std::uint8_t> data, std::string_view key,
                                                  std::string_view iv);

  // The MD5 computed on a worker thread; `onfinished` gets it on the main thread, in a later
  // frame. The file is read on the worker too; one that cannot be read answers "".
  static void Md5Asyn(engine::Bytes bytes, Md5Finished onfinished);
  static void Md5FromFileAsyn(std::filesystem::path filePath, Md5Finished onfinished);

  // One asynchronous MD5: the object "__MD5Thread__" that lives from the request until its
  // answer is delivered. Each keeps its own result; a thread still running when the object
  // goes is waited for.
  class MD5Thread : public engine::Component {
   public:
    static constexpr const char* kObjectName = "__MD5Thread__";
    using Job = std::function<std::string()>;

    static MD5Thread* Create(Job job, Md5Finished onfinished);

    engine::WorkerThread<std::string> thread;
    Md5Finished onFinished;

   protected:
    void Start() override;
    void Update() override;

   private:
    Job job_;
  };
};
