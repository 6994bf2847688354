#pragma once
// Reads the header of a RIFF/WAVE file of plain PCM (8 or 16 bits, mono or stereo) and turns
// the file into an AudioClip. Other encodings are refused with a reason, never guessed at.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/audio_clip.hpp"

namespace engine {

struct WavInfo {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::size_t dataOffset = 0;  // where the samples start in the file
  std::size_t dataSize = 0;    // bytes of samples present (a truncated file counts what is there)
  float length = 0;            // seconds
};

// Nothing when the bytes are not a PCM WAV we can play; `error` then says why.
std::optional<WavInfo> ReadWavHeader(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

// A clip with its samples copied out of the file; null when ReadWavHeader refuses it.
std::shared_ptr<AudioClip> DecodeWavClip(std::string path, std::span<const std::uint8_t> bytes,
                                         std::string* error = nullptr);

}  // namespace engine
