#pragma once
// A sound as loaded from its resource path: how long it lasts and, when the loader decoded
// it, its PCM samples for a mixer to play. Clips are shared and immutable once loaded.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string path;
  float length = 0;  // seconds at pitch 1
  int frequency = 0;  // samples per second per channel; 0 when there is no sample data
  int channels = 0;
  int bitsPerSample = 0;  // 8 (unsigned) or 16 (signed little-endian)
  std::vector<std::uint8_t> samples;  // interleaved PCM, empty for a clip known by length only

  bool hasSamples() const { return !samples.empty(); }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
