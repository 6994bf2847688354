/*
 * Resolves paths to shared clips: Load looks in the cache, then asks the loader, and AddClip fills
 * the same cache directly. The default loader chains two steps, fetching bytes from the world's
 * resources and decoding them as WAV. Since the cache is consulted first, an added clip takes
 * precedence over a file.
 */
#include "engine/audio/audio_library.hpp"

#include "engine/audio/wav_reader.hpp"
#include "engine/core/world.hpp"

namespace engine {

AudioLibrary::AudioLibrary(World& world) : world_(world) {
  if (!world.services().resources) return;
  loader_ = WavLoader(
      [&world](std::string_view path) -> std::optional<std::vector<std::uint8_t>> {
        // The path with ".wav" appended is tried before the path as given, so "Audio/click.wav"
        // finds its file on the second attempt.
        Resources& resources = world.resources();
        std::string withExtension = std::string(path) + ".wav";
        if (resources.Exists(withExtension)) return resources.LoadBytes(withExtension);
        if (resources.Exists(path)) return resources.LoadBytes(path);
        return std::nullopt;
      },
      &world);
}

AudioClipRef AudioLibrary::Load(std::string_view path) {
  std::string key(path);
  if (auto it = clips_.find(key); it != clips_.end()) return it->second;
  std::shared_ptr<AudioClip> clip = loader_ ? loader_(path) : nullptr;
  if (!clip) {
    // Misses are not cached: a clip added or a loader set later still counts.
    if (warned_.insert(key).second) world_.log().EngineWarning("audio clip not found: " + key);
    return nullptr;
  }
  // A path set by the loader is kept, so the clip's own path can differ from the key it is cached
  // under.
  if (clip->path.empty()) clip->path = key;
  AudioClipRef shared = std::move(clip);
  clips_[key] = shared;
  return shared;
}

AudioLibrary::ClipLoader AudioLibrary::WavLoader(BytesLoader bytes, World* logTo) {
  // The returned loader owns the byte loader but holds the world as a plain pointer, so that world
  // must outlive it.
  return [bytes = std::move(bytes), logTo](std::string_view path) -> std::shared_ptr<AudioClip> {
    if (!bytes) return nullptr;
    std::optional<std::vector<std::uint8_t>> data = bytes(path);
    // Absent bytes stay silent here and are reported by Load; only data that fails to decode logs
    // its reason.
    if (!data) return nullptr;
    std::string error;
    auto clip = DecodeWavClip(std::string(path), *data, &error);
    if (!clip && logTo) logTo->log().EngineWarning("audio clip " + std::string(path) + " unreadable: " + error);
    return clip;
  };
}

AudioClipRef AudioLibrary::AddClip(std::string path, float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->path = std::move(path);
  // Negative and NaN lengths both fail the comparison and become 0.
  clip->length = seconds > 0.0f ? seconds : 0.0f;
  return AddClip(std::move(clip));
}

AudioClipRef AudioLibrary::AddClip(std::shared_ptr<AudioClip> clip) {
  if (!clip) return nullptr;
  AudioClipRef shared = std::move(clip);
  // Replaces the cache entry only: whoever holds the earlier clip keeps it alive and unchanged.
  clips_[shared->path] = shared;
  return shared;
}

int AudioLibrary::AddLengths(const nlohmann::json& table) {
  if (!table.is_object()) {
    world_.log().EngineWarning("audio length table is not an object");
    return 0;
  }
  int added = 0;
  for (const auto& [path, seconds] : table.items()) {
    if (!seconds.is_number()) {
      world_.log().EngineWarning("audio length table: " + path + " has no length in seconds");
      continue;
    }
    AddClip(path, seconds.get<float>());
    ++added;
  }
  return added;
}

}  // namespace engine
