/*
 * Finds a clip's file among the resources and decodes it into an AudioClip in the format of the
 * open mixer device. InstallSdlAudio opens the backend first and installs this loader only when
 * that gave an SDL one. If no device is open when a clip loads, DecodeWavClip reads it instead.
 */
#include "engine/backend/sdl/mixer_clip_loader.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/wav_reader.hpp"
#include "engine/backend/sdl/sdl_audio_backend.hpp"
#include "engine/core/world.hpp"

namespace engine {

namespace {

// "Sound/click" is tried as .wav, then .ogg, then as written, so a .wav wins over an .ogg of the
// same name.
std::optional<Bytes> ClipBytes(Resources& resources, std::string_view path) {
  for (const char* extension : {".wav", ".ogg", ""}) {
    std::string name = std::string(path) + extension;
    if (resources.Exists(name)) return resources.LoadBytes(name);
  }
  return std::nullopt;
}

std::shared_ptr<AudioClip> Decode(std::string path, const Bytes& bytes, std::string& error) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return DecodeWavClip(std::move(path), bytes, &error);
  // Closed here rather than by the mixer, which leaves it open on some failures.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The mixer converts the sound to the device's format, so the values from Mix_QuerySpec describe
  // this buffer.
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!chunk) {
    error = Mix_GetError();
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->path = std::move(path);
  // At 48000 Hz, stereo and 16 bits a second takes 192000 bytes, so 96000 bytes last 0.5 seconds.
  int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
  clip->length = static_cast<float>(static_cast<double>(chunk->alen) / (static_cast<double>(frequency) * channels * bytesPerSample));
  // The clip format holds 8-bit unsigned or 16-bit little-endian samples; a device in another
  // format still gets the clip's length.
  if (format == AUDIO_S16LSB || format == AUDIO_U8) {
    clip->frequency = frequency;
    clip->channels = channels;
    clip->bitsPerSample = bytesPerSample * 8;
    clip->samples.assign(chunk->abuf, chunk->abuf + chunk->alen);
  }
  Mix_FreeChunk(chunk);
  return clip;
}

}  // namespace

AudioLibrary::ClipLoader MixerClipLoader(World& world) {
  // The loader holds the world by reference and must not outlive it. A missing file gives null
  // without a word, while one that cannot be decoded is logged.
  return [&world](std::string_view path) -> std::shared_ptr<AudioClip> {
    if (!world.services().resources) return nullptr;
    std::optional<Bytes> bytes = ClipBytes(world.resources(), path);
    if (!bytes) return nullptr;
    std::string error;
    auto clip = Decode(std::string(path), *bytes, error);
    if (!clip) world.log().EngineWarning("audio clip " + std::string(path) + " unreadable: " + error);
    return clip;
  };
}

bool InstallSdlAudio(World& world) {
  std::unique_ptr<AudioBackend> backend = SdlAudioBackend::Open(world.log());
  // Open may return another kind of backend, and the cast tells which. It has to come before the
  // move, which empties the pointer.
  bool heard = dynamic_cast<SdlAudioBackend*>(backend.get()) != nullptr;
  world.Get<AudioSystem>().SetBackend(std::move(backend));
  if (heard) world.Get<AudioLibrary>().SetLoader(MixerClipLoader(world));
  return heard;
}

}  // namespace engine
