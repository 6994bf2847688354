/*
 * Builds WAV files in memory and checks what ReadWavHeader and DecodeWavClip make of them. MakeWav
 * turns a WavSpec into bytes, and the default spec is one second of mono 16-bit sound at 8000 Hz,
 * so a test sets just the fields it is about. The sample bytes count up from 0, which lets a test
 * tell from a byte's value where in the data it came from.
 */
#include "engine/audio/wav_reader.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, as WAV stores its numbers: 0x1234 becomes 34 12. Put32 keeps the same order by
// writing its low half first.
void Put16(Bytes& b, unsigned v) {
  b.push_back(std::uint8_t(v));
  b.push_back(std::uint8_t(v >> 8));
}
void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
// Reads four characters, so a shorter tag must not be passed.
void PutTag(Bytes& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(tag[i]));
}

struct WavSpec {
  unsigned format = 1;
  unsigned channels = 1;
  std::uint32_t rate = 8000;
  unsigned bits = 16;
  std::uint32_t dataBytes = 16000;
  std::uint32_t declaredDataBytes = 0;  // 0: the real size
  std::vector<std::pair<std::string, std::uint32_t>> extraChunksBeforeData;
};

Bytes MakeWav(const WavSpec& s) {
  Bytes b;
  PutTag(b, "RIFF");
  Put32(b, 0);  // the reader does not trust the RIFF size
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  // The size of the format body that follows: 2 + 2 + 4 + 4 + 2 + 2 bytes.
  Put32(b, 16);
  Put16(b, s.format);
  Put16(b, s.channels);
  Put32(b, s.rate);
  Put32(b, s.rate * s.channels * s.bits / 8);
  Put16(b, s.channels * s.bits / 8);
  Put16(b, s.bits);
  for (const auto& [tag, size] : s.extraChunksBeforeData) {
    PutTag(b, tag.c_str());
    Put32(b, size);
    // A chunk's body is padded to an even length, but its size field is not: a size of 7 is
    // followed by 8 bytes. The filler differs from the first sample bytes, so a wrong offset is
    // noticed.
    b.insert(b.end(), size + (size & 1u), std::uint8_t(0xAB));
  }
  PutTag(b, "data");
  Put32(b, s.declaredDataBytes ? s.declaredDataBytes : s.dataBytes);
  for (std::uint32_t i = 0; i < s.dataBytes; ++i) b.push_back(std::uint8_t(i));
  return b;
}

TEST(WavReader, LengthFromTheDataSize) {
  struct Case {
    const char* what;
    unsigned channels, bits;
    std::uint32_t rate, bytes;
    float seconds;
  };
  // Seconds are bytes / (rate * channels * bits / 8). For stereo 16-bit that is 88200 / (44100 *
  // 4) = 0.5.
  const Case cases[] = {
      {"mono 16-bit", 1, 16, 8000, 16000, 1.0f},
      {"stereo 16-bit", 2, 16, 44100, 44100 * 4 / 2, 0.5f},
      {"mono 8-bit", 1, 8, 22050, 22050 * 3, 3.0f},
      {"stereo 8-bit", 2, 8, 8000, 8000 * 2 / 4, 0.25f},
  };
  for (const Case& c : cases) {
    WavSpec spec;
    spec.channels = c.channels;
    spec.bits = c.bits;
    spec.rate = c.rate;
    spec.dataBytes = c.bytes;
    auto info = ReadWavHeader(MakeWav(spec));
    ASSERT_TRUE(info) << c.what;
    EXPECT_FLOAT_EQ(info->length, c.seconds) << c.what;
    EXPECT_EQ(info->channels, int(c.channels)) << c.what;
    EXPECT_EQ(info->bitsPerSample, int(c.bits)) << c.what;
    EXPECT_EQ(info->dataSize, c.bytes) << c.what;
  }
}

TEST(WavReader, SkipsOtherChunksIncludingOddSizedOnes) {
  WavSpec spec;
  spec.extraChunksBeforeData = {{"LIST", 7}, {"fact", 4}};
  Bytes wav = MakeWav(spec);
  auto info = ReadWavHeader(wav);
  ASSERT_TRUE(info);
  EXPECT_FLOAT_EQ(info->length, 1.0f);
  EXPECT_EQ(wav[info->dataOffset], 0) << "the samples start right after the data chunk header";
  EXPECT_EQ(wav[info->dataOffset + 1], 1);
}

TEST(WavReader, TruncatedFileCountsTheWholeFramesPresent) {
  WavSpec spec;
  spec.dataBytes = 8001;  // 4000 frames and a half
  spec.declaredDataBytes = 16000;
  auto info = ReadWavHeader(MakeWav(spec));
  ASSERT_TRUE(info);
  // A frame here is 2 bytes, so the odd last byte is dropped: 8000 bytes at 16000 a second give
  // 0.5 s, whatever the header declares.
  EXPECT_EQ(info->dataSize, 8000u);
  EXPECT_FLOAT_EQ(info->length, 0.5f);
}

TEST(WavReader, RefusesWhatItCannotPlay) {
  struct Case {
    const char* what;
    Bytes bytes;
  };
  WavSpec floatFormat;
  floatFormat.format = 3;
  WavSpec bits24;
  bits24.bits = 24;
  WavSpec sixChannels;
  sixChannels.channels = 6;
  WavSpec zeroRate;
  zeroRate.rate = 0;
  Bytes noData = MakeWav(WavSpec{});
  // 12 bytes of RIFF header, 8 of chunk header and 16 of format body; the cut falls just before
  // the data tag.
  noData.resize(36);  // header and format chunk only
  Bytes notRiff = MakeWav(WavSpec{});
  notRiff[0] = 'X';
  const Case cases[] = {
      {"empty", {}},
      {"not RIFF", notRiff},
      {"float samples", MakeWav(floatFormat)},
      {"24-bit", MakeWav(bits24)},
      {"six channels", MakeWav(sixChannels)},
      {"zero rate", MakeWav(zeroRate)},
      {"no data chunk", noData},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so a text left by the previous refusal cannot pass for this one.
    std::string error;
    EXPECT_FALSE(ReadWavHeader(c.bytes, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST(WavReader, DecodedClipCarriesItsSamples) {
  WavSpec spec;
  spec.dataBytes = 400;
  Bytes wav = MakeWav(spec);
  auto clip = DecodeWavClip("Sound/click", wav);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->path, "Sound/click");
  EXPECT_EQ(clip->frequency, 8000);
  // The samples are kept as raw bytes, so there are 400 entries for 200 frames, and 400 / 16000 is
  // 0.025 s.
  EXPECT_EQ(clip->samples.size(), 400u);
  EXPECT_EQ(clip->samples[3], 3);
  EXPECT_FLOAT_EQ(clip->length, 0.025f);
}

}  // namespace
}  // namespace engine
