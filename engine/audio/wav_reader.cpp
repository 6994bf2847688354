/*
 * Walks the chunks of a RIFF/WAVE file held in memory until it meets the samples, then copies them
 * into a clip. ReadWavHeader checks the format chunk and returns the samples as an offset and size
 * into the same bytes, and DecodeWavClip copies that range. The format has to come before the
 * data, because its frame size is needed to measure them.
 */
#include "engine/audio/wav_reader.hpp"

#include <cstring>

namespace engine {

namespace {

// Puts the little-endian value together byte by byte, so host byte order and alignment do not
// matter: 44 AC 00 00 reads as 44100. The caller checks that the bytes are there.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
         std::uint32_t(b[at + 3]) << 24;
}
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint16_t(b[at] | b[at + 1] << 8);
}
bool Tag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
  return std::memcmp(b.data() + at, tag, 4) == 0;
}
std::nullopt_t Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return std::nullopt;
}

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

std::optional<WavInfo> ReadWavHeader(std::span<const std::uint8_t> bytes, std::string* error) {
  // The size stored in bytes 4 to 7 is not used; the walk is bounded by the bytes really present.
  if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE"))
    return Fail(error, "not a RIFF/WAVE file");
  WavInfo info;
  bool haveFormat = false;
  std::size_t at = 12;
  // A chunk is a four-byte tag, a four-byte size and a body; unknown tags are stepped over.
  while (at + 8 <= bytes.size()) {
    std::uint32_t size = U32(bytes, at + 4);
    std::size_t body = at + 8;
    if (Tag(bytes, at, "fmt ")) {
      if (size < 16 || body + 16 > bytes.size()) return Fail(error, "format chunk too short");
      std::uint16_t format = U16(bytes, body);
      // The extensible header names its real format in the first two bytes of its sub-format.
      if (format == kFormatExtensible && size >= 40 && body + 26 <= bytes.size())
        format = U16(bytes, body + 24);
      if (format != kFormatPcm) return Fail(error, "not PCM");
      info.channels = U16(bytes, body + 2);
      info.sampleRate = static_cast<int>(U32(bytes, body + 4));
      info.bitsPerSample = U16(bytes, body + 14);
      if (info.channels != 1 && info.channels != 2) return Fail(error, "only mono and stereo are supported");
      if (info.bitsPerSample != 8 && info.bitsPerSample != 16)
        return Fail(error, "only 8 and 16 bits per sample are supported");
      if (info.sampleRate <= 0) return Fail(error, "sample rate is zero");
      haveFormat = true;
    } else if (Tag(bytes, at, "data")) {
      if (!haveFormat) return Fail(error, "data chunk before the format chunk");
      info.dataOffset = body;
      // The loop condition keeps body within the file, so the subtraction cannot wrap.
      info.dataSize = std::min<std::size_t>(size, bytes.size() - body);
      // The checks above make this 1, 2 or 4, never zero. For 16-bit stereo it is 4, so 10 bytes
      // of data count as 8, two frames.
      std::size_t frame = static_cast<std::size_t>(info.channels * info.bitsPerSample / 8);
      info.dataSize -= info.dataSize % frame;  // a partial last frame is not a sample
      info.length = static_cast<float>(static_cast<double>(info.dataSize / frame) / info.sampleRate);
      return info;
    }
    // A 5-byte chunk at 12 has its body at 20, and the next chunk starts at 26.
    at = body + size + (size & 1u);  // chunks are padded to even sizes
  }
  return Fail(error, haveFormat ? "no data chunk" : "no format chunk");
}

std::shared_ptr<AudioClip> DecodeWavClip(std::string path, std::span<const std::uint8_t> bytes,
                                         std::string* error) {
  std::optional<WavInfo> info = ReadWavHeader(bytes, error);
  if (!info) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->path = std::move(path);
  clip->length = info->length;
  clip->frequency = info->sampleRate;
  clip->channels = info->channels;
  clip->bitsPerSample = info->bitsPerSample;
  auto data = bytes.subspan(info->dataOffset, info->dataSize);
  clip->samples.assign(data.begin(), data.end());
  return clip;
}

}  // namespace engine
