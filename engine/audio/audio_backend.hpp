#pragma once
// Where voices are heard. The audio system starts one voice per playing source and keeps the
// voice's volume in step with the source and the listener; the backend answers whether a voice
// still plays and where it is in its clip.
//
// Backends time voices by the frame time they are advanced with (Update), not by the sound
// device's progress, so a clip ends on the same frame headless and on the desktop. The null
// backend is that timeline alone; a mixer backend extends it and also sends the samples out.
#include <cstdint>

#include "engine/audio/audio_clip.hpp"

namespace engine {

using VoiceId = std::uint32_t;  // 0: no voice
inline constexpr VoiceId kNoVoice = 0;

struct VoiceStart {
  float volume = 1;  // what is heard: source volume times the listener's, 0 when muted
  float pitch = 1;   // playback rate; the clip lasts length / pitch
  bool loop = false;
  double offset = 0;  // seconds into the clip (at pitch 1) to start from
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts a voice; kNoVoice when the clip is null or the backend cannot play it.
  virtual VoiceId Play(const AudioClipRef& clip, const VoiceStart& start) = 0;
  // Stopping a voice that finished or never was is harmless.
  virtual void Stop(VoiceId voice) = 0;
  virtual void StopAll() = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetPitch(VoiceId voice, float pitch) = 0;
  virtual void SetLoop(VoiceId voice, bool loop) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  // The listener's pause: no voice advances while set, whatever its own pause.
  virtual void SetAllPaused(bool paused) = 0;

  // Advances every voice by the frame's real (unscaled) seconds; a voice that reached the end
  // of a clip it does not loop finishes here.
  virtual void Update(double seconds) = 0;
  // True from Play until the voice finishes or is stopped (a paused voice still plays).
  virtual bool IsPlaying(VoiceId voice) const = 0;
  // Seconds into the clip; 0 for a voice that is not playing.
  virtual double Position(VoiceId voice) const = 0;
};

}  // namespace engine
