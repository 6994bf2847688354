#pragma once
// The source of unpredictable bytes: seeds the world's Random and feeds anything that must
// not repeat between runs. Tests swap in ScriptedCryptoRandom to make those bytes known.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/platform/bytes.hpp"

namespace engine {

class CryptoRandom {
 public:
  virtual ~CryptoRandom() = default;
  virtual void Fill(std::span<std::uint8_t> out) = 0;

  std::uint64_t NextUInt64();
};

// OpenSSL's RAND_bytes; /dev/urandom if that fails, std::random_device as the last resort.
class SystemCryptoRandom final : public CryptoRandom {
 public:
  void Fill(std::span<std::uint8_t> out) override;
};

// Hands out the given bytes in order, then zeros once they run out.
class ScriptedCryptoRandom final : public CryptoRandom {
 public:
  ScriptedCryptoRandom() = default;
  explicit ScriptedCryptoRandom(Bytes bytes) : bytes_(std::move(bytes)) {}

  void Fill(std::span<std::uint8_t> out) override;
  void Push(std::span<const std::uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
  std::size_t remaining() const { return bytes_.size() - next_; }

 private:
  Bytes bytes_;
  std::size_t next_ = 0;
};

}  // namespace engine
