#pragma once
// Sound through SDL2_mixer. Voices keep the null backend's timeline (a clip ends on the same
// frame as headless, whatever the device does); each voice with samples also plays on a
// mixer channel at its volume (VoiceStart.volume already holds the source's volume, the
// listener's and the mute), is paused and stopped with it, and is cut when its timeline ends.
// Pitch changes the timeline only: the mixer plays at the clip's own rate.
//
// Open() falls back to the silent null backend, with one log line, where no audio device
// opens (no sound card, SDL_AUDIODRIVER=dummy refused, no ALSA).
#include <map>
#include <memory>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/null_audio_backend.hpp"
#include "engine/backend/sdl/sdl_runtime.hpp"

namespace engine {

class Log;

class SdlAudioBackend final : public NullAudioBackend {
 public:
  static constexpr int kFrequency = 44100;
  static constexpr int kChannels = 32;  // voices heard at once; more still keep their timeline

  // The mixer on the default device, or the null backend where there is none.
  static std::unique_ptr<AudioBackend> Open(Log& log);
  ~SdlAudioBackend() override;

  VoiceId Play(const AudioClipRef& clip, const VoiceStart& start) override;
  void Stop(VoiceId voice) override;
  void StopAll() override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void SetAllPaused(bool paused) override;
  void Update(double seconds) override;

  // The mixer channel a voice is heard on, or -1.
  int ChannelOf(VoiceId voice) const;
  size_t cachedChunks() const { return chunks_.size(); }

 private:
  struct Chunk {
    std::weak_ptr<const AudioClip> clip;
    std::vector<Uint8> samples;  // in the device's format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };
  struct Heard {
    int channel = -1;
    Mix_Chunk* partial = nullptr;  // a voice started part-way has a chunk of its own
  };

  explicit SdlAudioBackend(std::unique_ptr<SdlRuntime> runtime);
  Mix_Chunk* ChunkFor(const AudioClipRef& clip);
  void Forget(VoiceId voice, bool halt);
  void DropDeadChunks();

  std::unique_ptr<SdlRuntime> runtime_;
  int frequency_ = kFrequency;
  Uint16 format_ = AUDIO_S16LSB;
  int channels_ = 2;
  std::map<const AudioClip*, Chunk> chunks_;
  std::map<VoiceId, Heard> heard_;
  std::vector<VoiceId> channelVoice_;  // which voice each channel plays (kNoVoice: none)
};

}  // namespace engine
