#pragma once
// Plays one clip at a time: loop, volume (0..1), mute, pitch, play at once or after a delay,
// stop, pause. A source is "playing" from Play (or PlayDelayed, through its delay) until it is
// stopped or, when not looping, until its clip has run out in real time. Disabling the source
// or switching its object off stops it; with playOnAwake it plays again when enabled.
#include <algorithm>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"

namespace engine {

enum class AudioRolloff { Logarithmic, Linear };

class AudioSource : public Component {
 public:
  const AudioClipRef& clip() const { return clip_; }
  // A different clip stops what the source was playing.
  void SetClip(AudioClipRef clip);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  bool mute() const { return mute_; }
  void SetMute(bool mute);       // a muted source goes on playing, silently
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);    // clamped to 0..3
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // Positional settings, kept for a mixer that places sounds; the mix is 2D for now.
  float spatialBlend() const { return spatialBlend_; }  // 0: 2D, 1: fully positional
  void SetSpatialBlend(float blend) { spatialBlend_ = blend == blend ? std::clamp(blend, 0.0f, 1.0f) : 0.0f; }
  AudioRolloff rolloffMode() const { return rolloff_; }
  void SetRolloffMode(AudioRolloff mode) { rolloff_ = mode; }
  float minDistance() const { return minDistance_; }
  void SetMinDistance(float d) { minDistance_ = d > 0.0f ? d : 0.0f; }
  float maxDistance() const { return maxDistance_; }
  void SetMaxDistance(float d) { maxDistance_ = d > 0.0f ? d : 0.0f; }

  void Play();
  // Starts after `seconds` of real time; isPlaying is true during the wait.
  void PlayDelayed(float seconds);
  void Stop();
  void Pause();
  void UnPause();

  bool isPlaying() const { return state_ == State::Delayed || state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  // Seconds into the clip; 0 while waiting for a delay or stopped.
  float time() const;
  // The volume the voice is given: volume times the listener's, 0 when muted.
  float heardVolume() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  enum class State { Stopped, Delayed, Playing, Paused };

  void PlayAfter(double delay);
  void StopVoice();

  AudioClipRef clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool mute_ = false;
  float pitch_ = 1;
  bool playOnAwake_ = true;
  float spatialBlend_ = 0;
  AudioRolloff rolloff_ = AudioRolloff::Logarithmic;
  float minDistance_ = 1;
  float maxDistance_ = 500;

  State state_ = State::Stopped;
  bool pausedInDelay_ = false;
  bool tracked_ = false;      // in the audio system's list of sources to advance
  VoiceId voice_ = kNoVoice;
  double delayLeft_ = 0;      // real seconds until a delayed start
  double startTime_ = 0;      // real time the clip began, or will begin after the delay
  float pausedTime_ = 0;
};

}  // namespace engine
