#pragma once
// Bytes in memory with one read/write position. Made empty it grows when written (up to 2 GiB);
// made over a caller's buffer it has that buffer's fixed size and writes into the buffer itself,
// which must outlive the stream. Writes are all or nothing.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/platform/bytes.hpp"

enum class SeekOrigin { Begin, Current, End };

class MemoryStream {
 public:
  static constexpr std::int64_t kMaxLength = 0x7FFFFFFF;

  MemoryStream() = default;
  explicit MemoryStream(std::span<std::uint8_t> buffer) : fixed_(buffer), growable_(false) {}

  std::int64_t length() const { return growable_ ? static_cast<std::int64_t>(own_.size()) : static_cast<std::int64_t>(fixed_.size()); }
  std::int64_t position() const { return position_; }
  // False (position unchanged) for a negative position or one past kMaxLength.
  bool SetPosition(std::int64_t position);
  // The new position, or -1 (position unchanged) when it would fall outside 0..kMaxLength.
  std::int64_t Seek(std::int64_t offset, SeekOrigin origin);

  // Copies up to out.size() bytes from the position; yields how many and moves past them.
  std::size_t Read(std::span<std::uint8_t> out);
  // Up to `count` bytes from the position, in place (valid until the next write); moves past them.
  std::span<const std::uint8_t> ReadView(std::size_t count) {
    const std::int64_t available = length() > position_ ? length() - position_ : 0;
    const std::size_t taken = count < static_cast<std::size_t>(available) ? count : static_cast<std::size_t>(available);
    const std::span<const std::uint8_t> view(taken > 0 ? data() + position_ : nullptr, taken);
    position_ += static_cast<std::int64_t>(taken);
    return view;
  }
  // `count` bytes at the position to be written in place, moved past (a growing stream grows
  // as Write would); null, nothing changed, where Write would fail.
  std::uint8_t* Claim(std::size_t count) {
    if (!HasRoomFor(count)) return nullptr;
    const std::int64_t end = position_ + static_cast<std::int64_t>(count);
    if (growable_ && end > length()) own_.resize(static_cast<std::size_t>(end), 0);
    std::uint8_t* at = data() + position_;
    position_ = end;
    return at;
  }
  // Writes every byte at the position (a gap past the end fills with zeros), or nothing when a
  // fixed stream lacks the room or a growing one would pass kMaxLength.
  bool Write(std::span<const std::uint8_t> bytes);
  // Whether `count` more bytes fit from the position.
  bool HasRoomFor(std::size_t count) const {
    const std::int64_t end = position_ + static_cast<std::int64_t>(count);
    return growable_ ? end <= kMaxLength : end <= length();
  }

  engine::Bytes ToArray() const;
  void Close() { closed_ = true; }
  bool closed() const { return closed_; }

 private:
  std::uint8_t* data() { return growable_ ? own_.data() : fixed_.data(); }
  const std::uint8_t* data() const { return growable_ ? own_.data() : fixed_.data(); }

  engine::Bytes own_;
  std::span<std::uint8_t> fixed_;
  bool growable_ = true;
  std::int64_t position_ = 0;
  bool closed_ = false;
};
