#pragma once
// An int that is never held in memory as itself: it is stored XOR a mask, so a memory
// scanner looking for the player's number does not find it. It behaves like a plain int:
// arithmetic wraps around at 32 bits, division truncates toward zero (INT_MIN / -1 gives
// INT_MIN, a division by zero is refused and gives 0), comparisons and text are those of the
// plain value, and a value made by default reads 0.
#include <cstddef>
#include <cstdint>
#include <string>

class AHInt {
 public:
  // The mask of new values; replaced only through SetNewCryptoKey.
  static inline std::int32_t cryptoKey = 0x2B6E1F9D;

  std::int32_t currentCryptoKey;
  std::int32_t hiddenValue;

  AHInt() : AHInt(0) {}
  AHInt(std::int32_t value) : currentCryptoKey(cryptoKey), hiddenValue(value ^ cryptoKey) {}  // NOLINT: implicit like an int

  // A key of 0 would store values unmasked: refused (false), the key stays.
  static bool SetNewCryptoKey(std::int32_t key);
  static std::int32_t EncryptDecrypt(std::int32_t value) { return value ^ cryptoKey; }
  static std::int32_t EncryptDecrypt(std::int32_t value, std::int32_t key) { return value ^ (key == 0 ? cryptoKey : key); }

  std::int32_t InternalEncryptDecrypt() const { return hiddenValue ^ (currentCryptoKey == 0 ? cryptoKey : currentCryptoKey); }
  std::int32_t v() const { return InternalEncryptDecrypt(); }
  void v(std::int32_t value) { *this = AHInt(value); }
  operator std::int32_t() const { return InternalEncryptDecrypt(); }  // NOLINT: implicit like an int

  // The masked form under the current default mask (re-masking a value stored with another).
  std::int32_t GetEncrypted();
  void SetEncrypted(std::int32_t encrypted) { hiddenValue = encrypted; }

  AHInt& operator++();
  AHInt operator++(int);
  AHInt& operator--();
  AHInt operator--(int);

  friend AHInt operator+(AHInt a, AHInt b);
  friend AHInt operator-(AHInt a, AHInt b);
  friend AHInt operator*(AHInt a, AHInt b);
  friend AHInt operator/(AHInt a, AHInt b);
  friend AHInt operator+(AHInt a, std::int32_t b) { return a + AHInt(b); }
  friend AHInt operator+(std::int32_t a, AHInt b) { return AHInt(a) + b; }
  friend AHInt operator-(AHInt a, std::int32_t b) { return a - AHInt(b); }
  friend AHInt operator-(std::int32_t a, AHInt b) { return AHInt(a) - b; }
  friend AHInt operator*(AHInt a, std::int32_t b) { return a * AHInt(b); }
  friend AHInt operator*(std::int32_t a, AHInt b) { return AHInt(a) * b; }
  friend AHInt operator/(AHInt a, std::int32_t b) { return a / AHInt(b); }
  friend AHInt operator/(std::int32_t a, AHInt b) { return AHInt(a) / b; }
  // The plain value times the factor in single precision, truncated toward zero; a product
  // past the int range saturates, and NaN gives 0.
  friend std::int32_t operator*(AHInt a, float factor);

  friend bool operator<(AHInt a, AHInt b) { return a.v() < b.v(); }
  friend bool operator<=(AHInt a, AHInt b) { return a.v() <= b.v(); }
  friend bool operator>(AHInt a, AHInt b) { return a.v() > b.v(); }
  friend bool operator>=(AHInt a, AHInt b) { return a.v() >= b.v(); }
  friend bool operator<(AHInt a, std::int32_t b) { return a.v() < b; }
  friend bool operator<=(AHInt a, std::int32_t b) { return a.v() <= b; }
  friend bool operator>(AHInt a, std::int32_t b) { return a.v() > b; }
  friend bool operator>=(AHInt a, std::int32_t b) { return a.v() >= b; }

  bool Equals(const AHInt& other) const { return v() == other.v(); }
  std::size_t GetHashCode() const { return static_cast<std::size_t>(static_cast<std::uint32_t>(v())); }
  std::string ToString() const { return std::to_string(v()); }
};
