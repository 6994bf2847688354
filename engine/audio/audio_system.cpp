/*
 * Owns the backend and the list of sources that need attention each frame. Tick advances the
 * backend first, then starts sources whose delay is over, marks finished ones stopped, and finally
 * drops stopped and destroyed ones from the list. Sources enter it through Track, and their
 * tracked_ flag must match their presence in it.
 */
#include "engine/audio/audio_system.hpp"

#include <algorithm>

#include "engine/audio/audio_recorder.hpp"
#include "engine/audio/null_audio_backend.hpp"
#include "engine/core/world.hpp"

namespace engine {

namespace {
// Repeated subtraction can leave a tiny positive remainder, such as 1e-7 s, which would otherwise
// hold the start back a whole frame.
constexpr double kDelaySlack = 1e-6;
}

AudioSystem::AudioSystem(World& world) : world_(world), backend_(std::make_unique<NullAudioBackend>()) {
  world_.Subscribe(FramePhase::Input, this, SystemOrder::Audio);
}

AudioSystem::~AudioSystem() { world_.Unsubscribe(this); }

NullAudioBackend* AudioSystem::nullBackend() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // Sources are stopped while the old backend is still in place, since their voice ids mean
  // nothing to the new one.
  StopEverySource();
  backend_->StopAll();
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  backend_->SetAllPaused(listenerPaused_);
}

void AudioSystem::StopEverySource() {
  std::vector<Handle<AudioSource>> sources = std::move(sources_);
  sources_.clear();
  for (auto& h : sources)
    if (AudioSource* s = h.get()) {
      // Cleared along with the list, or a later Play would find the flag set and never be tracked.
      s->tracked_ = false;
      s->Stop();
    }
}

void AudioSystem::SetListenerVolume(float volume) {
  listenerVolume_ = volume == volume ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  for (auto& h : sources_)
    if (AudioSource* s = h.get(); s && s->voice_ != kNoVoice) backend_->SetVolume(s->voice_, s->heardVolume());
}

void AudioSystem::SetListenerPaused(bool paused) {
  listenerPaused_ = paused;
  backend_->SetAllPaused(paused);
}

void AudioSystem::Track(AudioSource& source) {
  // A delayed source comes here twice, from PlayAfter and again from StartVoice, and must be
  // listed once.
  if (source.tracked_) return;
  source.tracked_ = true;
  sources_.emplace_back(&source);
}

void AudioSystem::StartVoice(AudioSource& source, double offset) {
  VoiceStart start;
  start.volume = source.heardVolume();
  start.pitch = source.pitch_;
  start.loop = source.loop_;
  start.offset = offset;
  source.voice_ = backend_->Play(source.clip_, start);
  if (source.voice_ == kNoVoice) {
    source.state_ = AudioSource::State::Stopped;
    world_.log().EngineWarning("audio backend could not play " + source.clip_->path);
    return;
  }
  source.state_ = AudioSource::State::Playing;
  Track(source);
  if (auto* recorder = world_.TryGet<AudioRecorder>())
    recorder->Add({source.clip_->path, source.volume_, source.loop_, source.mute_, source.pitch_,
                   source.startTime_, source.instanceId()});
}

void AudioSystem::Tick(FramePhase) {
  if (listenerPaused_) return;
  const double dt = world_.time().unscaledDeltaTime;
  // Runs before the loop, so a voice started below is not also advanced by this frame's time.
  backend_->Update(dt);
  for (size_t i = 0; i < sources_.size(); ++i) {
    AudioSource* s = sources_[i].get();
    if (!s) continue;
    if (s->state_ == AudioSource::State::Delayed) {
      // With 0.004 s left, a frame of 0.016 s and pitch 2, the delay ends at -0.012 and the clip
      // starts 0.024 s in.
      s->delayLeft_ -= dt;
      // The delay's overshoot within this frame counts as time already played.
      if (s->delayLeft_ <= kDelaySlack) StartVoice(*s, std::max(-s->delayLeft_, 0.0) * s->pitch_);
    } else if (s->state_ == AudioSource::State::Playing && !backend_->IsPlaying(s->voice_)) {
      s->voice_ = kNoVoice;
      s->state_ = AudioSource::State::Stopped;
    }
  }
  // Paused sources stay listed, so a delay can resume after UnPause.
  std::erase_if(sources_, [](const Handle<AudioSource>& h) {
    AudioSource* s = h.get();
    if (s && s->state_ != AudioSource::State::Stopped) return false;
    if (s) s->tracked_ = false;
    return true;
  });
}

}  // namespace engine
