/*
 * Moves values between callers and one MemoryStream, in the byte order set at that moment. The
 * header's templates handle fixed-width integers directly in the stream's memory, while the code
 * here serves single bytes, raw runs, texts, positions and the error record. Reads and writes test
 * for a closed stream before they touch the memory. Failures go through Fail, which does not stop
 * later operations, so a caller can run a whole sequence and check ok() at its end.
 */
#include "framework/io/data_stream.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/world.hpp"
#include "framework/io/utf8.hpp"

DataStream::DataStream(bool isBigEndian) { InitWithMemoryStream(MemoryStream(), isBigEndian); }

DataStream::DataStream(std::span<std::uint8_t> buffer, bool isBigEndian) {
  InitWithMemoryStream(MemoryStream(buffer), isBigEndian);
}

DataStream::DataStream(std::span<std::uint8_t> buffer, int index, int count, bool isBigEndian) {
  // The count is compared with what is left after `index` rather than adding the two, and the
  // index test before it keeps that subtraction from wrapping. With 10 bytes, index 8 allows a
  // count up to 2 and index 10 only 0.
  const bool inside = index >= 0 && count >= 0 && static_cast<std::size_t>(index) <= buffer.size() &&
                      static_cast<std::size_t>(count) <= buffer.size() - static_cast<std::size_t>(index);
  if (!inside) {
    // The empty span makes the stream fixed; a default MemoryStream would grow when written.
    InitWithMemoryStream(MemoryStream(std::span<std::uint8_t>()), isBigEndian);
    Fail(DataStreamError::BadRange, "the range " + std::to_string(index) + "+" + std::to_string(count) +
                                        " lies outside a buffer of " + std::to_string(buffer.size()) + " bytes");
    return;
  }
  InitWithMemoryStream(MemoryStream(buffer.subspan(static_cast<std::size_t>(index), static_cast<std::size_t>(count))),
                       isBigEndian);
}

// Replaces the memory and the byte order but keeps the recorded error and the grownTexts count, so
// a reused stream may need ClearError first.
void DataStream::InitWithMemoryStream(MemoryStream ms, bool isBigEndian) {
  mMemStream = std::move(ms);
  mBEMode = isBigEndian;
}

void DataStream::Fail(DataStreamError error, const std::string& what) {
  // Later failures are often consequences of the first, so they neither replace it nor reach the
  // log until ClearError is called.
  if (error_ != DataStreamError::None) return;
  error_ = error;
  if (engine::World* world = engine::World::Active()) world->log().Error("DataStream: " + what);
}

// Returns false so that Usable() can record the error and give its answer in one expression.
bool DataStream::FailClosed() {
  Fail(DataStreamError::Closed, "used after Close");
  return false;
}

bool DataStream::FailNoRoom(std::size_t count) {
  Fail(DataStreamError::NoRoom, "no room for " + std::to_string(count) + " bytes at " + std::to_string(Position()));
  return false;
}

void DataStream::FailEndOfData(std::size_t count) {
  Fail(DataStreamError::EndOfData, "end of data reading " + std::to_string(count) + " bytes");
}

void DataStream::SetPosition(std::int64_t position) {
  if (!mMemStream.SetPosition(position)) Fail(DataStreamError::BadPosition, "bad position " + std::to_string(position));
}

std::int64_t DataStream::Seek(std::int64_t offset, SeekOrigin origin) {
  const std::int64_t position = mMemStream.Seek(offset, origin);
  if (position >= 0) return position;
  Fail(DataStreamError::BadPosition, "seek outside the stream");
  return mMemStream.position();
}

void DataStream::Close() { mMemStream.Close(); }

std::span<std::uint8_t> DataStream::FlipBytes(std::span<std::uint8_t> bytes) {
  std::reverse(bytes.begin(), bytes.end());
  return bytes;
}

// Works on a copy, as the input is read-only and big-endian mode reverses in place: the value
// 0x1234 comes in as 34 12 and goes out as 12 34. Up to 16 bytes use the local array, longer
// values a buffer of their own size.
bool DataStream::WriteInteger(std::span<const std::uint8_t> littleEndianBytes) {
  if (!Usable()) return false;
  std::array<std::uint8_t, 16> small{};
  engine::Bytes large;
  std::span<std::uint8_t> bytes;
  if (littleEndianBytes.size() <= small.size()) {
    bytes = std::span<std::uint8_t>(small.data(), littleEndianBytes.size());
  } else {
    large.resize(littleEndianBytes.size());
    bytes = large;
  }
  std::copy(littleEndianBytes.begin(), littleEndianBytes.end(), bytes.begin());
  if (mBEMode) FlipBytes(bytes);
  if (mMemStream.Write(bytes)) return true;
  Fail(DataStreamError::NoRoom, "no room for " + std::to_string(bytes.size()) + " bytes at " + std::to_string(Position()));
  return false;
}

bool DataStream::WriteOne(std::uint8_t value) {
  if (!Usable()) return false;
  if (mMemStream.Write(std::span<const std::uint8_t>(&value, 1))) return true;
  Fail(DataStreamError::NoRoom, "no room for a byte at " + std::to_string(Position()));
  return false;
}

bool DataStream::WriteRaw(std::span<const std::uint8_t> bytes) {
  if (!Usable()) return false;
  if (mMemStream.Write(bytes)) return true;
  Fail(DataStreamError::NoRoom, "no room for " + std::to_string(bytes.size()) + " bytes at " + std::to_string(Position()));
  return false;
}

// The range is tested before the stream, so a bad range on a closed stream records BadRange, not
// Closed.
bool DataStream::WriteRaw(std::span<const std::uint8_t> bytes, int offset, int count) {
  const bool inside = offset >= 0 && count >= 0 && static_cast<std::size_t>(offset) <= bytes.size() &&
                      static_cast<std::size_t>(count) <= bytes.size() - static_cast<std::size_t>(offset);
  if (!inside) {
    Fail(DataStreamError::BadRange, "WriteRaw range outside its bytes");
    return false;
  }
  return WriteRaw(bytes.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(count)));
}

bool DataStream::WriteString(std::string_view value, int countBytes) {
  if (!Usable()) return false;
  // Plain ASCII, the usual text, is written as it stands; anything else is made valid first.
  const bool ascii = IsAscii(value);
  const std::string repaired = ascii ? std::string() : EncodeUtf8(value);
  // A view into either `value` or `repaired`, so `repaired` has to live until the last write
  // below.
  const std::string_view encoded = ascii ? value : std::string_view(repaired);
  // The limit applies to the bytes after repair, since that is the number the count field stores.
  const std::size_t limit = countBytes == 1 ? 0xFF : 0xFFFF;
  if (encoded.size() > limit) {
    Fail(DataStreamError::TooLong, "a text of " + std::to_string(encoded.size()) + " bytes exceeds " +
                                       std::to_string(limit) + ", not written");
    return false;
  }
  // Room for count and text is tested together, so a failure can't leave a count without its text.
  // With 5 bytes left in a fixed stream, a 4-byte text fits behind a 1-byte count but not behind a
  // 2-byte one.
  if (!mMemStream.HasRoomFor(static_cast<std::size_t>(countBytes) + encoded.size())) {
    Fail(DataStreamError::NoRoom, "no room for a text of " + std::to_string(encoded.size()) + " bytes at " +
                                      std::to_string(Position()));
    return false;
  }
  const bool counted = countBytes == 1 ? WriteOne(static_cast<std::uint8_t>(encoded.size()))
                                       : WriteUnsigned(static_cast<std::uint16_t>(encoded.size()));
  return counted && WriteRaw(engine::AsBytes(encoded));
}

bool DataStream::ReadExactly(std::span<std::uint8_t> out) {
  if (!Usable()) return false;
  // A short read has consumed what remained: the position is at the end.
  if (mMemStream.Read(out) == out.size()) return true;
  Fail(DataStreamError::EndOfData, "end of data reading " + std::to_string(out.size()) + " bytes");
  return false;
}

std::uint8_t DataStream::ReadOne() {
  std::uint8_t value = 0;
  return ReadExactly(std::span<std::uint8_t>(&value, 1)) ? value : 0;
}

// `countBytes` must be 1 or 2, the size of `header`.
std::string DataStream::ReadString(int countBytes) {
  std::uint8_t header[2] = {};
  const std::span<std::uint8_t> countField(header, static_cast<std::size_t>(countBytes));
  if (!ReadExactly(countField)) return {};
  // Brings the count into the little-endian order the next line expects: stored as 01 02 it
  // becomes 02 01, which reads as 258. A 1-byte count is unchanged by the flip.
  if (mBEMode) FlipBytes(countField);
  const std::size_t count = countBytes == 1 ? header[0] : static_cast<std::size_t>(header[0] | header[1] << 8);
  const std::span<const std::uint8_t> bytes = mMemStream.ReadView(count);
  if (bytes.size() < count)
    Fail(DataStreamError::ShortString,
         "a text of " + std::to_string(count) + " bytes has only " + std::to_string(bytes.size()));
  std::string text = DecodeUtf8(bytes);
  // U+FFFD takes three bytes in UTF-8, so a 255-byte text with one bad byte decodes to 257 bytes,
  // more than WriteString8 accepts.
  if (text.size() > bytes.size()) ++grownTexts_;
  return text;
}
