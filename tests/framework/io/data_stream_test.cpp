/*
 * Pins down the byte format of DataStream and how it behaves when data or room runs out. Tables of
 * cases drive the parameterized tests: one set writes values and compares the bytes, another reads
 * bytes and compares the values, and further sets cover short reads, overlong strings, seeking and
 * ill-formed UTF-8. Single tests cover what needs several steps on one stream, such as switching
 * the byte order or writing into a caller's buffer. Failures are read from the stream's error
 * state, which keeps the first error until it is cleared.
 */
#include "framework/io/data_stream.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace {

using engine::Bytes;

// The UTF-8 form of U+FFFD, the replacement character. It takes three bytes, which matters
// wherever a count is checked.
const std::string kFFFD = "\xEF\xBF\xBD";

// ---- golden bytes of every primitive

struct WriteCase {
  // Becomes the last part of the test's name through the lambda at the end of the table, so it
  // must be unique there and hold only letters, digits and underscores, as GoogleTest demands.
  const char* name;
  bool bigEndian;
  std::function<void(DataStream&)> write;
  Bytes bytes;
};

class DataStreamWrites : public ::testing::TestWithParam<WriteCase> {};

TEST_P(DataStreamWrites, ProduceTheseBytes) {
  // Built without a buffer, the stream owns its bytes and grows with each write.
  DataStream stream(GetParam().bigEndian);
  GetParam().write(stream);
  EXPECT_TRUE(stream.ok());
  EXPECT_EQ(stream.ToByteArray(), GetParam().bytes);
  // A write has to move the position by as many bytes as it adds, with a string's count included.
  EXPECT_EQ(stream.Position(), static_cast<std::int64_t>(GetParam().bytes.size()));
}

// The S in a name marks the signed form: WriteInt16 takes 65534 and WriteSInt16 takes -2, and both
// stand for the bits FFFE. String counts are in bytes, not characters, and follow the stream's
// byte order: "a\xC3\xA9z" is three characters but four bytes, so its count is 00 04 in big-endian
// and 04 00 in little-endian.
INSTANTIATE_TEST_SUITE_P(
    DataStream, DataStreamWrites,
    ::testing::Values(
        WriteCase{"SInt32OneBig", true, [](DataStream& s) { s.WriteSInt32(1); }, {0x00, 0x00, 0x00, 0x01}},
        WriteCase{"SInt32OneLittle", false, [](DataStream& s) { s.WriteSInt32(1); }, {0x01, 0x00, 0x00, 0x00}},
        WriteCase{"SInt32MinusTwoBig", true, [](DataStream& s) { s.WriteSInt32(-2); }, {0xFF, 0xFF, 0xFF, 0xFE}},
        WriteCase{"UInt32Little", false, [](DataStream& s) { s.WriteUInt32(0xDEADBEEF); }, {0xEF, 0xBE, 0xAD, 0xDE}},
        WriteCase{"Int16Big", true, [](DataStream& s) { s.WriteInt16(65534); }, {0xFF, 0xFE}},
        WriteCase{"SInt16Little", false, [](DataStream& s) { s.WriteSInt16(-2); }, {0xFE, 0xFF}},
        WriteCase{"UInt64Big", true, [](DataStream& s) { s.WriteUInt64(0x0102030405060708ull); },
                  {1, 2, 3, 4, 5, 6, 7, 8}},
        WriteCase{"Int64Little", false, [](DataStream& s) { s.WriteInt64(0x0102030405060708ull); },
                  {8, 7, 6, 5, 4, 3, 2, 1}},
        WriteCase{"SInt64MinusOne", true, [](DataStream& s) { s.WriteSInt64(-1); },
                  {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        WriteCase{"BytesInAnyOrder", true,
                  [](DataStream& s) {
                    // Three spellings of a one-byte write, for which the byte order has no
                    // meaning. The signed -1 is stored as FF.
                    s.WriteByte(0xAB);
                    s.WriteUByte(0x01);
                    s.WriteSByte(-1);
                  },
                  {0xAB, 0x01, 0xFF}},
        WriteCase{"EmptyString16", true, [](DataStream& s) { s.WriteString16(""); }, {0x00, 0x00}},
        WriteCase{"String16CountsBytesBig", true, [](DataStream& s) { s.WriteString16("a\xC3\xA9z"); },
                  {0x00, 0x04, 'a', 0xC3, 0xA9, 'z'}},
        WriteCase{"String16CountsBytesLittle", false, [](DataStream& s) { s.WriteString16("a\xC3\xA9z"); },
                  {0x04, 0x00, 'a', 0xC3, 0xA9, 'z'}},
        WriteCase{"String8", true, [](DataStream& s) { s.WriteString8("hi"); }, {0x02, 'h', 'i'}},
        WriteCase{"LoneSurrogateWritesTheReplacement", true,
                  [](DataStream& s) { s.WriteString16("x\xED\xA0\x80"); }, {0x00, 0x04, 'x', 0xEF, 0xBF, 0xBD}},
        WriteCase{"Raw", true,
                  [](DataStream& s) {
                    const Bytes raw = {9, 8, 7, 6};
                    s.WriteRaw(raw);
                    // The arguments after the bytes are an offset and a count: from index 1, two
                    // bytes, which appends 8 and 7. Raw bytes get no count in front and are not
                    // flipped in a big-endian stream.
                    s.WriteRaw(raw, 1, 2);
                  },
                  {9, 8, 7, 6, 8, 7}},
        WriteCase{"WriteIntegerFlipsInBigEndian", true,
                  [](DataStream& s) {
                    // WriteInteger expects its bytes lowest first and reverses them for a
                    // big-endian stream, so 1, 2, 3 comes out as 3, 2, 1.
                    const Bytes little = {1, 2, 3};
                    s.WriteInteger(little);
                  },
                  {3, 2, 1}}),
    [](const auto& param) { return std::string(param.param.name); });

struct ReadCase {
  const char* name;
  bool bigEndian;
  Bytes bytes;
  // Widening each result to 64 signed bits lets one table hold both kinds of number: FF FF FF FE
  // read as unsigned stays 4294967294 and cannot pass for the -2 of the signed read.
  std::function<std::int64_t(DataStream&)> read;
  std::int64_t value;
};

class DataStreamReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(DataStreamReads, YieldThisValue) {
  // A stream over a buffer works on the caller's bytes, and the parameter is const, so each test
  // gives it a local copy that outlives the stream.
  Bytes bytes = GetParam().bytes;
  DataStream stream(bytes, GetParam().bigEndian);
  EXPECT_EQ(GetParam().read(stream), GetParam().value);
  EXPECT_TRUE(stream.ok());
  // The value must use up exactly the bytes of its case, none left over.
  EXPECT_EQ(stream.Position(), stream.Length());
}

// The same two bytes FF FE appear under three reads: 65534 for big-endian Int16, -2 for big-endian
// SInt16 and 0xFEFF for little-endian UInt16.
INSTANTIATE_TEST_SUITE_P(
    DataStream, DataStreamReads,
    ::testing::Values(
        ReadCase{"SInt32Big", true, {0xFF, 0xFF, 0xFF, 0xFE}, [](DataStream& s) { return s.ReadSInt32(); }, -2},
        ReadCase{"UInt32Big", true, {0xFF, 0xFF, 0xFF, 0xFE}, [](DataStream& s) { return s.ReadUInt32(); },
                 0xFFFFFFFE},
        ReadCase{"Int16Big", true, {0xFF, 0xFE}, [](DataStream& s) { return s.ReadInt16(); }, 65534},
        ReadCase{"SInt16Big", true, {0xFF, 0xFE}, [](DataStream& s) { return s.ReadSInt16(); }, -2},
        ReadCase{"UInt16Little", false, {0xFF, 0xFE}, [](DataStream& s) { return s.ReadUInt16(); }, 0xFEFF},
        ReadCase{"Int32Little", false, {1, 0, 0, 0}, [](DataStream& s) { return s.ReadInt32(); }, 1},
        ReadCase{"SInt64Big", true, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE},
                 [](DataStream& s) { return s.ReadSInt64(); }, -2},
        ReadCase{"Int64Little", false, {8, 7, 6, 5, 4, 3, 2, 1}, [](DataStream& s) {
                   return static_cast<std::int64_t>(s.ReadInt64()); }, 0x0102030405060708ll},
        ReadCase{"SByte", true, {0x80}, [](DataStream& s) { return s.ReadSByte(); }, -128},
        ReadCase{"UByte", true, {0x80}, [](DataStream& s) { return s.ReadUByte(); }, 128}),
    [](const auto& param) { return std::string(param.param.name); });

// ---- round trips and the byte order

TEST(DataStream, RoundTripWithTheOrderSwitchedMidStream) {
  // The bytes hold no trace of the order they were written in. The reader below therefore has to
  // switch at the same places as the writer, or every multi-byte value after a missed switch comes
  // out reversed.
  DataStream out(true);
  out.WriteSInt32(-123456);
  out.WriteString16("Floor 3 \xE5\xAE\x9D");
  out.SetBigEndian(false);
  out.WriteUInt16(0xBEEF);
  out.WriteSInt64(-9000000000ll);
  out.WriteString8("");
  out.SetBigEndian(true);
  out.WriteByte(7);
  out.WriteInt32(0x01020304);
  ASSERT_TRUE(out.ok());

  Bytes bytes = out.ToByteArray();
  DataStream in(bytes, true);
  EXPECT_EQ(in.ReadSInt32(), -123456);
  EXPECT_EQ(in.ReadString16(), "Floor 3 \xE5\xAE\x9D");
  in.SetBigEndian(false);
  EXPECT_EQ(in.ReadUInt16(), 0xBEEF);
  EXPECT_EQ(in.ReadSInt64(), -9000000000ll);
  EXPECT_EQ(in.ReadString8(), "");
  in.SetBigEndian(true);
  EXPECT_EQ(in.ReadByte(), 7);
  EXPECT_EQ(in.ReadInt32(), 0x01020304u);
  EXPECT_TRUE(in.ok());
  EXPECT_EQ(in.Position(), in.Length());
}

TEST(DataStream, SwitchingTheOrderChangesOnlyTheReadsAfterIt) {
  // The pair 00 01 is repeated three times, so only the order can change the result: 1 in
  // big-endian, 0x0100 = 256 in little-endian, then 1 again.
  Bytes bytes = {0x00, 0x01, 0x00, 0x01, 0x00, 0x01};
  DataStream stream(bytes, true);
  EXPECT_EQ(stream.ReadInt16(), 1);
  stream.SetBigEndian(false);
  EXPECT_FALSE(stream.IsBigEndian());
  EXPECT_EQ(stream.ReadInt16(), 256);
  stream.SetBigEndian(true);
  EXPECT_EQ(stream.ReadInt16(), 1);
}

TEST(DataStream, ToByteArrayYieldsEveryByteWhateverThePosition) {
  Bytes bytes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  DataStream stream(bytes, false);
  stream.ReadInt32();
  stream.ReadByte();
  // Four bytes for the integer and one for the byte. The copy taken next still starts at index 0.
  EXPECT_EQ(stream.Position(), 5);
  EXPECT_EQ(stream.ToByteArray(), bytes);
  // Closing ends reading but not ToByteArray: the bytes can still be fetched, while the next read
  // records Closed.
  stream.Close();
  EXPECT_EQ(stream.ToByteArray(), bytes);
  stream.ReadByte();
  EXPECT_EQ(stream.error(), DataStreamError::Closed);
}

// ---- failures

struct ShortCase {
  const char* name;
  Bytes bytes;
  // Each lambda checks the value its failed read returns, zero or an empty string; the test body
  // checks the error and the position.
  std::function<void(DataStream&)> read;
};

class DataStreamShortRead : public ::testing::TestWithParam<ShortCase> {};

// A number cut short yields none of its bytes, yet the position still moves to the end, so a
// following read cannot pick up the leftovers as another value.
TEST_P(DataStreamShortRead, FailsWithEndOfDataAtTheEnd) {
  Bytes bytes = GetParam().bytes;
  DataStream stream(bytes, true);
  GetParam().read(stream);
  EXPECT_EQ(stream.error(), DataStreamError::EndOfData);
  EXPECT_EQ(stream.Position(), stream.Length());
}

// In the string case the two-byte count itself is cut, which is EndOfData. ShortString is kept for
// a count that was read but promises more text than there is.
INSTANTIATE_TEST_SUITE_P(
    DataStream, DataStreamShortRead,
    ::testing::Values(ShortCase{"ByteOfNothing", {}, [](DataStream& s) { EXPECT_EQ(s.ReadByte(), 0); }},
                      ShortCase{"Int16OfOne", {0xFF}, [](DataStream& s) { EXPECT_EQ(s.ReadInt16(), 0); }},
                      ShortCase{"SInt32OfThree", {1, 2, 3}, [](DataStream& s) { EXPECT_EQ(s.ReadSInt32(), 0); }},
                      ShortCase{"Int64OfSeven", {1, 2, 3, 4, 5, 6, 7}, [](DataStream& s) { EXPECT_EQ(s.ReadInt64(), 0u); }},
                      ShortCase{"String16CountOfOne", {0x00}, [](DataStream& s) { EXPECT_EQ(s.ReadString16(), ""); }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DataStream, StringRunningPastTheEndYieldsWhatRemainsAndIsReported) {
  // The count says five and two bytes remain, so the text is "ab" and the position ends at 2 + 2 =
  // 4.
  Bytes bytes = {0x00, 0x05, 'a', 'b'};
  DataStream stream(bytes, true);
  EXPECT_EQ(stream.ReadString16(), "ab");
  EXPECT_EQ(stream.error(), DataStreamError::ShortString);
  EXPECT_EQ(stream.Position(), 4);

  // The count of three meets two remaining bytes. The C3 that lost its second byte becomes one
  // replacement character, and the error is still ShortString.
  Bytes cut = {0x03, 'a', 0xC3};  // the end falls inside a character
  DataStream cutStream(cut, true);
  EXPECT_EQ(cutStream.ReadString8(), "a" + kFFFD);
  EXPECT_EQ(cutStream.error(), DataStreamError::ShortString);
}

TEST(DataStream, FirstErrorIsKeptAndLogged) {
  // The stream is never handed a world, yet its line is expected in this one's log, so the world
  // and the capture must exist before the failing read.
  engine::World world;
  engine::LogCapture capture(world.log());
  Bytes bytes = {0x01};
  DataStream stream(bytes, true);
  stream.ReadInt32();
  // Fails as well, but neither replaces the first error nor adds a second line.
  stream.ReadString16();
  EXPECT_EQ(stream.error(), DataStreamError::EndOfData);
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].text, "DataStream: end of data reading 4 bytes");
  stream.ClearError();
  EXPECT_TRUE(stream.ok());
}

struct LongCase {
  const char* name;
  bool string8;
  std::string text;
  bool fits;
};

class DataStreamLongString : public ::testing::TestWithParam<LongCase> {};

// Strings at and just over the largest count, 255 for one byte and 65535 for two. A refused string
// must leave no count and no partial text behind.
TEST_P(DataStreamLongString, TooLongForItsCountIsRefusedAndChangesNothing) {
  DataStream stream(true);
  // Puts known content in front, so that the refused cases can show that bytes and position are
  // unchanged.
  stream.WriteByte(0x42);
  const bool written = GetParam().string8 ? stream.WriteString8(GetParam().text) : stream.WriteString16(GetParam().text);
  EXPECT_EQ(written, GetParam().fits);
  if (GetParam().fits) {
    EXPECT_TRUE(stream.ok());
    // The leading byte, the count and the text: 1 + 1 + 255 = 257 for the longest String8, and 1 +
    // 2 + 65535 = 65538 for the longest String16.
    EXPECT_EQ(stream.Length(), static_cast<std::int64_t>(1 + (GetParam().string8 ? 1 : 2) + GetParam().text.size()));
    // Skips the leading byte, so that the read begins at the string's count.
    stream.SetPosition(1);
    EXPECT_EQ(GetParam().string8 ? stream.ReadString8() : stream.ReadString16(), GetParam().text);
  } else {
    EXPECT_EQ(stream.error(), DataStreamError::TooLong);
    EXPECT_EQ(stream.ToByteArray(), (Bytes{0x42}));
    EXPECT_EQ(stream.Position(), 1);
  }
}

// Repeats a whole unit, which may be several bytes long, where the string constructor can repeat
// only a single char.
std::string Repeat(std::string_view unit, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += unit;
  return out;
}

// The 128 two-byte characters make 256 bytes and are refused, although 128 characters would fit a
// one-byte count if characters were counted.
INSTANTIATE_TEST_SUITE_P(
    DataStream, DataStreamLongString,
    ::testing::Values(LongCase{"String8Of255", true, std::string(255, 'x'), true},
                      LongCase{"String8Of256", true, std::string(256, 'x'), false},
                      LongCase{"String8Of128TwoByteCharacters", true, Repeat("\xC3\xA9", 128), false},
                      LongCase{"String16Of65535", false, std::string(65535, 'x'), true},
                      LongCase{"String16Of65536", false, std::string(65536, 'x'), false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DataStream, StreamOverABufferWritesIntoItAndRefusesWhatDoesNotFit) {
  Bytes buffer = {0, 0, 0, 0, 0, 0};
  DataStream stream(buffer, true);
  EXPECT_TRUE(stream.WriteUInt16(0x0102));
  EXPECT_EQ(buffer, (Bytes{1, 2, 0, 0, 0, 0})) << "the caller's buffer";
  // Eight bytes do not fit in the four left. A stream over a buffer never grows, and a refused
  // write stores none of its bytes.
  EXPECT_FALSE(stream.WriteUInt64(1));
  EXPECT_EQ(stream.error(), DataStreamError::NoRoom);
  EXPECT_FALSE(stream.WriteString16("abc"));  // needs 5 of the 4 left
  EXPECT_EQ(buffer, (Bytes{1, 2, 0, 0, 0, 0})) << "nothing of a refused write";
  EXPECT_EQ(stream.Position(), 2);
  EXPECT_EQ(stream.Length(), 6);
  // The error from before is still set, but it does not block a write that fits: four bytes from
  // position 2 fill the buffer exactly.
  EXPECT_TRUE(stream.WriteInt32(0x03040506));
  EXPECT_EQ(buffer, (Bytes{1, 2, 3, 4, 5, 6}));
  EXPECT_FALSE(stream.WriteByte(7));
}

TEST(DataStream, StreamOverPartOfABuffer) {
  Bytes buffer = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  // Offset 2 and count 4 cover the indexes 2 to 5 of the buffer. Positions and length are relative
  // to that part.
  DataStream stream(buffer, 2, 4, false);
  EXPECT_EQ(stream.Length(), 4);
  EXPECT_EQ(stream.ReadByte(), 2);
  EXPECT_EQ(stream.ToByteArray(), (Bytes{2, 3, 4, 5}));
  // One byte has been read, so this lands at positions 1 and 2 of the part, which are indexes 3
  // and 4 of the buffer.
  stream.WriteUInt16(0xAAAA);
  EXPECT_EQ(buffer[3], 0xAA);
  EXPECT_EQ(buffer[4], 0xAA);
  EXPECT_EQ(stream.ReadByte(), 5);
  stream.ReadByte();
  EXPECT_EQ(stream.error(), DataStreamError::EndOfData) << "the part ends at its count";
  EXPECT_EQ(buffer[6], 6);

  // Would need the indexes 8 to 11 of a ten-byte buffer. The range is not trimmed to the two bytes
  // that exist: the stream reports BadRange and is empty.
  DataStream outside(buffer, 8, 4, false);
  EXPECT_EQ(outside.error(), DataStreamError::BadRange);
  EXPECT_EQ(outside.Length(), 0);
}

TEST(DataStream, GrowingStreamFillsAGapWithZeros) {
  DataStream stream(false);
  // Moving past the end of a growing stream is allowed; the write that follows fills the skipped
  // positions 0 to 2 with zeros.
  stream.SetPosition(3);
  stream.WriteByte(9);
  EXPECT_EQ(stream.ToByteArray(), (Bytes{0, 0, 0, 9}));
}

struct SeekCase {
  std::int64_t offset;
  SeekOrigin origin;
  std::int64_t position;
  bool ok;
};

class DataStreamSeek : public ::testing::TestWithParam<SeekCase> {};

TEST_P(DataStreamSeek, MovesFromItsOrigin) {
  Bytes bytes(10, 0);
  DataStream stream(bytes, false);
  stream.SetPosition(4);
  EXPECT_EQ(stream.Seek(GetParam().offset, GetParam().origin), GetParam().position);
  EXPECT_EQ(stream.Position(), GetParam().position);
  EXPECT_EQ(stream.ok(), GetParam().ok);
}

// Every case starts at position 4 of ten bytes. An offset from the end is added to the length, so
// -2 gives 8 and 5 gives 15, past the end but accepted. Five back from position 4 would be -1,
// which is an error and leaves the position at 4.
INSTANTIATE_TEST_SUITE_P(DataStream, DataStreamSeek,
                         ::testing::Values(SeekCase{3, SeekOrigin::Begin, 3, true},
                                           SeekCase{-1, SeekOrigin::Current, 3, true},
                                           SeekCase{-2, SeekOrigin::End, 8, true},
                                           SeekCase{5, SeekOrigin::End, 15, true},
                                           SeekCase{-5, SeekOrigin::Current, 4, false}));

// ---- UTF-8

struct Utf8Case {
  const char* name;
  Bytes bytes;
  std::string text;
};

class DataStreamUtf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(DataStreamUtf8, IllFormedBytesReadAsReplacement) {
  // Puts the one-byte count in front that ReadString8 expects, so a case can list just the bytes
  // of its text.
  Bytes bytes = {static_cast<std::uint8_t>(GetParam().bytes.size())};
  bytes.insert(bytes.end(), GetParam().bytes.begin(), GetParam().bytes.end());
  DataStream stream(bytes, true);
  EXPECT_EQ(stream.ReadString8(), GetParam().text);
  // Ill-formed text is repaired without an error, unlike text that runs past the end of the data.
  EXPECT_TRUE(stream.ok());
}

// How many replacements appear depends on the fault. A proper start that breaks off, such as E2 82
// before 'x', becomes one. Bytes that can form no legal sequence are replaced singly: two for C0
// AF, three for the surrogate ED A0 80. Writing that same surrogate, in the write table above,
// yields only one.
INSTANTIATE_TEST_SUITE_P(
    DataStream, DataStreamUtf8,
    ::testing::Values(Utf8Case{"Valid", {'o', 0xC3, 0xA9, 0xE5, 0xAE, 0x9D, 0xF0, 0x9F, 0x97, 0xA1}, "o\xC3\xA9\xE5\xAE\x9D\xF0\x9F\x97\xA1"},
                      Utf8Case{"InvalidByte", {'a', 0xFF, 'b'}, "a" + kFFFD + "b"},
                      Utf8Case{"StrayContinuation", {0x80, 0x80}, kFFFD + kFFFD},
                      Utf8Case{"Overlong", {0xC0, 0xAF}, kFFFD + kFFFD},
                      Utf8Case{"OverlongThreeBytes", {0xE0, 0x80, 0x80}, kFFFD + kFFFD + kFFFD},
                      Utf8Case{"TruncatedThreeBytes", {0xE2, 0x82, 'x'}, kFFFD + "x"},
                      Utf8Case{"TruncatedAtTheEnd", {'x', 0xF0, 0x9F, 0x97}, "x" + kFFFD},
                      Utf8Case{"Surrogate", {0xED, 0xA0, 0x80}, kFFFD + kFFFD + kFFFD},
                      Utf8Case{"AboveTheLastCodePoint", {0xF4, 0x90, 0x80, 0x80}, kFFFD + kFFFD + kFFFD + kFFFD}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DataStream, IllFormedTextIsWrittenAsReplacement) {
  DataStream stream(true);
  // The count is that of the repaired text: two bytes go in, but FF turns into three, so the count
  // is 1 + 3 = 4.
  stream.WriteString8("a\xFF");
  EXPECT_EQ(stream.ToByteArray(), (Bytes{4, 'a', 0xEF, 0xBF, 0xBD}));
}

TEST(DataStream, FlipBytesReversesInPlace) {
  Bytes bytes = {1, 2, 3, 4};
  // The result refers to the same storage as the argument, so the caller's own bytes are reversed
  // and no copy is made.
  auto flipped = DataStream::FlipBytes(bytes);
  EXPECT_EQ(flipped.data(), bytes.data());
  EXPECT_EQ(bytes, (Bytes{4, 3, 2, 1}));
}

}  // namespace
