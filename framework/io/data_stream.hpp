#pragma once
// The byte stream of the level files and the map objects' records: fixed-width integers in a
// byte order chosen per stream (switchable at any point; it applies to the values that follow),
// length-prefixed UTF-8 strings and raw bytes, over one memory buffer with one position.
//
//   Byte/UByte, SByte          1 byte
//   Int16 = UInt16, SInt16     2 bytes in the stream's order (Int16/32/64 are unsigned)
//   Int32 = UInt32, SInt32     4 bytes
//   Int64 = UInt64, SInt64     8 bytes
//   String8                    1-byte count k, then k bytes of UTF-8
//   String16                   2-byte count k in the stream's order, then k bytes of UTF-8
//   Raw                        the bytes as they are
//
// Failures never throw. Each failing operation records an error (the first one is kept and
// logged) that the caller checks with ok() after a run of reads or writes:
//  - a fixed-width read with too few bytes left yields 0 and leaves the position at the end
//    (EndOfData);
//  - a string whose bytes run past the end yields what remains, decoded (ShortString);
//  - a write that does not fit a stream made over a buffer writes nothing (NoRoom); a stream
//    made empty grows instead;
//  - a string longer than its count can hold (255 bytes, 65,535 bytes) writes nothing (TooLong).
// Ill-formed UTF-8 reads and writes as U+FFFD.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/bytes.hpp"
#include "framework/io/memory_stream.hpp"

enum class DataStreamError { None, EndOfData, ShortString, NoRoom, TooLong, BadRange, BadPosition, Closed };

class DataStream {
 public:
  // An empty stream that grows when written.
  explicit DataStream(bool isBigEndian);
  // A stream over the whole buffer (fixed size, writes go into the buffer), position 0.
  DataStream(std::span<std::uint8_t> buffer, bool isBigEndian);
  // A stream over `count` bytes of the buffer from `index`; position 0 is the byte at `index`.
  // A range outside the buffer gives an empty fixed stream and the error BadRange.
  DataStream(std::span<std::uint8_t> buffer, int index, int count, bool isBigEndian);

  void InitWithMemoryStream(MemoryStream ms, bool isBigEndian);

  void SetBigEndian(bool isBigEndian) { mBEMode = isBigEndian; }
  bool IsBigEndian() const { return mBEMode; }
  std::int64_t Position() const { return mMemStream.position(); }
  void SetPosition(std::int64_t position);
  std::int64_t Length() const { return mMemStream.length(); }
  // The new position; on a target before the start it stays put (BadPosition).
  std::int64_t Seek(std::int64_t offset, SeekOrigin origin);
  // Every byte of the stream, whatever the position (also after Close).
  engine::Bytes ToByteArray() const { return mMemStream.ToArray(); }
  // Reads and writes fail after this (Closed).
  void Close();

  bool ok() const { return error_ == DataStreamError::None; }
  // How many texts read so far came out longer than stored (their ill-formed UTF-8 replaced).
  // Only such a text can be too long to write back.
  std::uint32_t grownTexts() const { return grownTexts_; }
  DataStreamError error() const { return error_; }
  void ClearError() { error_ = DataStreamError::None; }

  bool WriteByte(std::uint8_t value) { return WriteOne(value); }
  bool WriteUByte(std::uint8_t value) { return WriteOne(value); }
  bool WriteSByte(std::int8_t value) { return WriteOne(static_cast<std::uint8_t>(value)); }
  bool WriteInt16(std::uint16_t value) { return WriteUnsigned(value); }
  bool WriteUInt16(std::uint16_t value) { return WriteUnsigned(value); }
  bool WriteSInt16(std::int16_t value) { return WriteUnsigned(static_cast<std::uint16_t>(value)); }
  bool WriteInt32(std::uint32_t value) { return WriteUnsigned(value); }
  bool WriteUInt32(std::uint32_t value) { return WriteUnsigned(value); }
  bool WriteSInt32(std::int32_t value) { return WriteUnsigned(static_cast<std::uint32_t>(value)); }
  bool WriteInt64(std::uint64_t value) { return WriteUnsigned(value); }
  bool WriteUInt64(std::uint64_t value) { return WriteUnsigned(value); }
  bool WriteSInt64(std::int64_t value) { return WriteUnsigned(static_cast<std::uint64_t>(value)); }
  bool WriteString8(std::string_view value) { return WriteString(value, 1); }
  bool WriteString16(std::string_view value) { return WriteString(value, 2); }
  bool WriteRaw(std::span<const std::uint8_t> bytes);
  bool WriteRaw(std::span<const std::uint8_t> bytes, int offset, int count);

  std::uint8_t ReadByte() { return ReadOne(); }
  std::uint8_t ReadUByte() { return ReadOne(); }
  std::int8_t ReadSByte() { return static_cast<std::int8_t>(ReadOne()); }
  std::uint16_t ReadInt16() { return ReadUnsigned<std::uint16_t>(); }
  std::uint16_t ReadUInt16() { return ReadUnsigned<std::uint16_t>(); }
  std::int16_t ReadSInt16() { return static_cast<std::int16_t>(ReadUnsigned<std::uint16_t>()); }
  std::uint32_t ReadInt32() { return ReadUnsigned<std::uint32_t>(); }
  std::uint32_t ReadUInt32() { return ReadUnsigned<std::uint32_t>(); }
  std::int32_t ReadSInt32() { return static_cast<std::int32_t>(ReadUnsigned<std::uint32_t>()); }
  std::uint64_t ReadInt64() { return ReadUnsigned<std::uint64_t>(); }
  std::uint64_t ReadUInt64() { return ReadUnsigned<std::uint64_t>(); }
  std::int64_t ReadSInt64() { return static_cast<std::int64_t>(ReadUnsigned<std::uint64_t>()); }
  std::string ReadString8() { return ReadString(1); }
  std::string ReadString16() { return ReadString(2); }

  // Writes the little-endian bytes of a value, reversed first in big-endian mode.
  bool WriteInteger(std::span<const std::uint8_t> littleEndianBytes);
  // Reverses the bytes in place and yields them.
  static std::span<std::uint8_t> FlipBytes(std::span<std::uint8_t> bytes);

 private:
  // Integers go straight between the value and the stream's bytes, in the stream's order.
  template <class U>
  bool WriteUnsigned(U value) {
    if (!Usable()) return false;
    std::uint8_t* at = mMemStream.Claim(sizeof(U));
    if (!at) return FailNoRoom(sizeof(U));
    for (std::size_t i = 0; i < sizeof(U); ++i)
      at[i] = static_cast<std::uint8_t>(value >> (8 * (mBEMode ? sizeof(U) - 1 - i : i)));
    return true;
  }
  template <class U>
  U ReadUnsigned() {
    if (!Usable()) return 0;
    const std::span<const std::uint8_t> bytes = mMemStream.ReadView(sizeof(U));
    if (bytes.size() < sizeof(U)) {
      FailEndOfData(sizeof(U));
      return 0;
    }
    U value = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i)
      value = static_cast<U>(value | (U{bytes[i]} << (8 * (mBEMode ? sizeof(U) - 1 - i : i))));
    return value;
  }
  bool WriteOne(std::uint8_t value);
  std::uint8_t ReadOne();
  bool WriteString(std::string_view value, int countBytes);
  std::string ReadString(int countBytes);
  bool ReadExactly(std::span<std::uint8_t> out);
  bool Usable() { return !mMemStream.closed() || FailClosed(); }
  bool FailClosed();
  bool FailNoRoom(std::size_t count);
  void FailEndOfData(std::size_t count);
  void Fail(DataStreamError error, const std::string& what);

  MemoryStream mMemStream;
  bool mBEMode = false;
  DataStreamError error_ = DataStreamError::None;
  std::uint32_t grownTexts_ = 0;
};
