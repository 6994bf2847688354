#pragma once
// The world's audio clips by resource path. Where clips come from is injected: a clip loader
// (a desktop mixer may decode any format), or a byte loader read as WAV through WavLoader.
// Clips known only by their length (tests, or a table shipped beside the content) are added
// directly. A path that yields no clip is an empty result and one engine warning per path.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.hpp"

namespace engine {

class World;

class AudioLibrary {
 public:
  using ClipLoader = std::function<std::shared_ptr<AudioClip>(std::string_view path)>;
  using BytesLoader = std::function<std::optional<std::vector<std::uint8_t>>(std::string_view path)>;

  // By default clips are WAV resources: "Audio/click" is resources/Audio/click.wav.
  explicit AudioLibrary(World& world);

  // The clip at `path`, loaded once and then shared; null when nothing is found.
  AudioClipRef Load(std::string_view path);

  void SetLoader(ClipLoader loader) { loader_ = std::move(loader); }
  // A clip loader that reads the file's bytes and decodes them as PCM WAV.
  static ClipLoader WavLoader(BytesLoader bytes, World* logTo = nullptr);

  // A clip without samples that lasts `seconds`; replaces any clip cached under that path.
  AudioClipRef AddClip(std::string path, float seconds);
  AudioClipRef AddClip(std::shared_ptr<AudioClip> clip);
  // A table of lengths {"path": seconds, ...}: each entry becomes a clip without samples.
  // Entries that are not numbers are skipped with a warning; returns how many were added.
  int AddLengths(const nlohmann::json& table);

  void Clear() { clips_.clear(); }
  bool Contains(std::string_view path) const { return clips_.count(std::string(path)) > 0; }

 private:
  World& world_;
  ClipLoader loader_;
  std::unordered_map<std::string, AudioClipRef> clips_;
  std::unordered_set<std::string> warned_;
};

}  // namespace engine
