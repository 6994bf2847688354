/*
 * Moves one position through either the stream's own buffer or a caller's span. The position may
 * stand past the end: a read there yields nothing, and a growing stream's write fills the gap
 * first.
 */
#include "framework/io/memory_stream.hpp"

#include <algorithm>
#include <cstring>

bool MemoryStream::SetPosition(std::int64_t position) {
  if (position < 0 || position > kMaxLength) return false;
  position_ = position;
  return true;
}

std::int64_t MemoryStream::Seek(std::int64_t offset, SeekOrigin origin) {
  std::int64_t base = 0;
  if (origin == SeekOrigin::Current) base = position_;
  if (origin == SeekOrigin::End) base = length();
  // The first test subtracts instead of adding, so a huge offset is refused before base + offset
  // could overflow: from base 10, an offset above 0x7FFFFFF5 fails here.
  if ((offset > 0 && base > kMaxLength - offset) || base + offset < 0 || base + offset > kMaxLength) return -1;
  position_ = base + offset;
  return position_;
}

std::size_t MemoryStream::Read(std::span<std::uint8_t> out) {
  // Clamped because a position past the end gives a negative difference, which the cast below
  // would turn into a huge count.
  const std::int64_t available = std::max<std::int64_t>(0, length() - position_);
  const std::size_t count = std::min<std::size_t>(out.size(), static_cast<std::size_t>(available));
  if (count > 0) std::memcpy(out.data(), data() + position_, count);
  position_ += static_cast<std::int64_t>(count);
  return count;
}

bool MemoryStream::Write(std::span<const std::uint8_t> bytes) {
  if (!HasRoomFor(bytes.size())) return false;
  const std::int64_t end = position_ + static_cast<std::int64_t>(bytes.size());
  if (growable_ && end > length()) own_.resize(static_cast<std::size_t>(end), 0);
  if (!bytes.empty()) std::memcpy(data() + position_, bytes.data(), bytes.size());
  position_ = end;
  return true;
}

engine::Bytes MemoryStream::ToArray() const {
  const std::uint8_t* begin = data();
  return engine::Bytes(begin, begin + length());
}
