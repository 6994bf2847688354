/*
 * Implements key changes, re-masking and arithmetic for the masked integer. The integer operators
 * unmask their operands, compute on plain values and build a new AHInt, so results carry the
 * current mask. Each value remembers its own mask, so a key change leaves existing values
 * readable.
 */
#include "framework/utils/ah_int.hpp"

#include <climits>
#include <cmath>

#include "engine/core/world.hpp"

namespace {

// Two's-complement wrap-around without the undefined behaviour of signed overflow.
std::int32_t Wrap(std::uint32_t bits) { return static_cast<std::int32_t>(bits); }
std::uint32_t Bits(std::int32_t value) { return static_cast<std::uint32_t>(value); }

}  // namespace

bool AHInt::SetNewCryptoKey(std::int32_t key) {
  if (key == 0) {
    if (engine::World* world = engine::World::Active())
      world->log().Warning("AHInt: a mask of 0 would keep values in the clear; refused");
    return false;
  }
  cryptoKey = key;
  return true;
}

std::int32_t AHInt::GetEncrypted() {
  if (currentCryptoKey != cryptoKey) {
    // Read before currentCryptoKey changes, since v() unmasks with it.
    const std::int32_t plain = v();
    currentCryptoKey = cryptoKey;
    hiddenValue = plain ^ cryptoKey;
  }
  return hiddenValue;
}

// Unsigned addition wraps: INT_MAX + 1 gives INT_MIN.
AHInt& AHInt::operator++() { return *this = AHInt(Wrap(Bits(v()) + 1u)); }
AHInt AHInt::operator++(int) {
  AHInt before = *this;
  ++*this;
  return before;
}
AHInt& AHInt::operator--() { return *this = AHInt(Wrap(Bits(v()) - 1u)); }
AHInt AHInt::operator--(int) {
  AHInt before = *this;
  --*this;
  return before;
}

AHInt operator+(AHInt a, AHInt b) { return AHInt(Wrap(Bits(a.v()) + Bits(b.v()))); }
AHInt operator-(AHInt a, AHInt b) { return AHInt(Wrap(Bits(a.v()) - Bits(b.v()))); }
AHInt operator*(AHInt a, AHInt b) { return AHInt(Wrap(Bits(a.v()) * Bits(b.v()))); }

AHInt operator/(AHInt a, AHInt b) {
  const std::int32_t divisor = b.v();
  if (divisor == 0) {
    if (engine::World* world = engine::World::Active())
      world->log().Error("AHInt: division by zero refused; the result is 0");
    return AHInt(0);
  }
  if (a.v() == INT_MIN && divisor == -1) return AHInt(INT_MIN);  // wraps, as the product would
  return AHInt(a.v() / divisor);
}

std::int32_t operator*(AHInt a, float factor) {
  // Single precision holds 24 significant bits, so 16777217 times 1 gives 16777216.
  const float product = static_cast<float>(a.v()) * factor;
  if (std::isnan(product)) return 0;
  // INT_MAX has no exact float, so the bound is 2^31; converting a float outside the int range is
  // undefined.
  if (product >= 2147483648.0f) return INT_MAX;
  if (product <= -2147483648.0f) return INT_MIN;
  return static_cast<std::int32_t>(product);
}
