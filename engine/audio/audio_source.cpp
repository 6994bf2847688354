/*
 * Moves a source between stopped, delayed, playing and paused, and passes its settings on to the
 * backend voice while it has one. PlayAfter either starts the voice through the audio system or
 * leaves the source delayed, for the system's Tick to count down. Tick also returns the source to
 * stopped once its voice has run out. Apart from PlayAfter, methods look the system up with TryGet
 * and do without it when there is none.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>

#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"

namespace engine {

void AudioSource::SetClip(AudioClipRef clip) {
  // Compares pointers, so setting the same clip again leaves playback running, while another clip
  // object with an equal path stops it.
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (voice_ != kNoVoice)
    if (auto* system = world().TryGet<AudioSystem>()) system->backend().SetLoop(voice_, loop);
}

void AudioSource::SetVolume(float volume) {
  // Only NaN differs from itself; it would pass through clamp, so it is turned into silence.
  volume_ = volume == volume ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  if (voice_ != kNoVoice)
    if (auto* system = world().TryGet<AudioSystem>()) system->backend().SetVolume(voice_, heardVolume());
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (voice_ != kNoVoice)
    if (auto* system = world().TryGet<AudioSystem>()) system->backend().SetVolume(voice_, heardVolume());
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = pitch == pitch ? std::clamp(pitch, 0.0f, 3.0f) : 1.0f;
  if (voice_ != kNoVoice)
    if (auto* system = world().TryGet<AudioSystem>()) system->backend().SetPitch(voice_, pitch_);
}

float AudioSource::heardVolume() const {
  if (mute_) return 0.0f;
  const AudioSystem* system = gameObject() ? world().TryGet<AudioSystem>() : nullptr;
  return volume_ * (system ? system->listenerVolume() : 1.0f);
}

void AudioSource::Play() { PlayAfter(0.0); }

void AudioSource::PlayDelayed(float seconds) { PlayAfter(seconds > 0.0f ? seconds : 0.0); }

void AudioSource::PlayAfter(double delay) {
  if (!isActiveAndEnabled()) {
    if (alive() && gameObject())
      world().log().EngineWarning("cannot play a disabled audio source on " + gameObject()->name());
    return;
  }
  // A source has one voice at most: playing again cuts the current one off and starts over.
  StopVoice();
  state_ = State::Stopped;
  if (!clip_) return;  // nothing to hear, and no complaint: a missing clip was reported at load
  AudioSystem& system = world().Get<AudioSystem>();
  // With the clock at 10 s and a delay of 0.5, this is 10.5, the time the recorder later reports.
  startTime_ = world().time().realtimeSinceStartup + delay;
  if (delay > 0.0) {
    state_ = State::Delayed;
    delayLeft_ = delay;
    system.Track(*this);
  } else {
    system.StartVoice(*this, 0.0);
  }
}

void AudioSource::Stop() {
  StopVoice();
  state_ = State::Stopped;
  pausedInDelay_ = false;
}

void AudioSource::StopVoice() {
  if (voice_ == kNoVoice) return;
  if (auto* system = world().TryGet<AudioSystem>()) system->backend().Stop(voice_);
  voice_ = kNoVoice;
}

void AudioSource::Pause() {
  if (state_ == State::Playing) {
    // Read before the state changes, because time() returns pausedTime_ itself once the source is
    // paused.
    pausedTime_ = time();
    if (auto* system = world().TryGet<AudioSystem>()) system->backend().SetPaused(voice_, true);
    pausedInDelay_ = false;
    state_ = State::Paused;
  } else if (state_ == State::Delayed) {
    pausedTime_ = 0.0f;
    pausedInDelay_ = true;
    state_ = State::Paused;
  }
}

void AudioSource::UnPause() {
  if (state_ != State::Paused) return;
  // A source paused in its delay has no voice to resume. Its delayLeft_ was kept, so Tick goes on
  // counting from there.
  if (pausedInDelay_) {
    state_ = State::Delayed;
    return;
  }
  if (auto* system = world().TryGet<AudioSystem>()) system->backend().SetPaused(voice_, false);
  state_ = State::Playing;
}

float AudioSource::time() const {
  if (state_ == State::Paused) return pausedTime_;
  if (state_ != State::Playing) return 0.0f;
  const AudioSystem* system = world().TryGet<AudioSystem>();
  return system ? static_cast<float>(system->backend().Position(voice_)) : 0.0f;
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
