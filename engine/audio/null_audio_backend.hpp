#pragma once
// The headless backend: voices are a timeline and nothing is heard. Tests read the voices back
// (clip, volume, loop, position) to see what a player would hear.
#include <map>

#include "engine/audio/audio_backend.hpp"

namespace engine {

class NullAudioBackend : public AudioBackend {
 public:
  struct Voice {
    AudioClipRef clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    double elapsed = 0;  // position in the clip, in clip seconds
  };

  VoiceId Play(const AudioClipRef& clip, const VoiceStart& start) override;
  void Stop(VoiceId voice) override;
  void StopAll() override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPitch(VoiceId voice, float pitch) override;
  void SetLoop(VoiceId voice, bool loop) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void SetAllPaused(bool paused) override { allPaused_ = paused; }
  void Update(double seconds) override;
  bool IsPlaying(VoiceId voice) const override { return voices_.count(voice) > 0; }
  double Position(VoiceId voice) const override;

  const Voice* Find(VoiceId voice) const;
  const std::map<VoiceId, Voice>& voices() const { return voices_; }
  int voiceCount() const { return static_cast<int>(voices_.size()); }
  bool allPaused() const { return allPaused_; }

 private:
  Voice* FindMutable(VoiceId voice);

  std::map<VoiceId, Voice> voices_;
  VoiceId nextId_ = 1;
  bool allPaused_ = false;
};

}  // namespace engine
